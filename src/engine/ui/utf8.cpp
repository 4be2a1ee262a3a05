/*
 * Converts between UTF-8 bytes and code points, one letter at a time.
 */
#include "engine/ui/utf8.h"

#include <bit>
#include <cstdint>

namespace boleia {

char32_t TakeLetter(std::string_view& utf8) {
  constexpr char32_t kReplacement = 0xFFFD;
  const uint8_t lead = utf8.front();
  utf8.remove_prefix(1);
  // The leading ones give the sequence's length: none for ASCII, one for a stray continuation
  // byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // For C3 A9 the length is 2: C3 leaves 3, and 3 << 6 | 0x29 gives U+00E9.
  char32_t letter = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i, utf8.remove_prefix(1)) {
    // The offending byte stays in the text, so decoding resumes with it.
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
    letter = letter << 6 | (utf8.front() & 0x3F);
  }
  return letter;
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string letters;
  while (!utf8.empty()) letters += TakeLetter(utf8);
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  constexpr uint8_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string utf8;
  for (const char32_t letter : letters) {
    // U+20AC passes two thresholds and becomes E2 82 AC.
    int following = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    utf8 += static_cast<char>(kLeads[following] | letter >> 6 * following);
    while (following-- > 0) utf8 += static_cast<char>(0x80 | (letter >> 6 * following & 0x3F));
  }
  return utf8;
}

}  // namespace boleia
