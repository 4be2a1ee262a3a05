/*
 * Reads a script line by shrinking one view, rest_, from the left. The constructor cuts the
 * comment, and Take is the one place that removes text afterwards. Both trim what remains, so
 * rest_ is either empty or starts and ends with a non-blank, which the word searches rely on. The
 * view does not own its text: the line must outlive the Words.
 */
#include "play/words.h"

#include <fmt/format.h>

#include <charconv>

#include "play/player.h"

namespace boleia {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  // For all blanks the search gives npos, which min turns into the full length; below, npos + 1
  // wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<float> AsNumber(std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // Checking the end refuses "12abc"; from_chars also reads "inf" and "nan", which isfinite
  // refuses.
  if (error != std::errc() || end != word.end() || !std::isfinite(number)) return {};
  return number;
}

}  // namespace

Words::Words(std::string_view line) {
  size_t hash = line.find('#');
  // A '#' inside a word is kept: "a#1 b # c" leaves "a#1 b".
  while (hash != line.npos && hash > 0 && kBlanks.find(line[hash - 1]) == kBlanks.npos) {
    hash = line.find('#', hash + 1);
  }
  rest_ = Trimmed(line.substr(0, hash));
}

std::string Words::Take(size_t length, std::string_view what) {
  if (Empty()) throw PlayError(fmt::format("expected {}", what));
  // A length of npos, when no blank follows, takes all that is left.
  const std::string_view taken = rest_.substr(0, length);
  rest_ = Trimmed(rest_.substr(taken.size()));
  return std::string(Trimmed(taken));
}

std::string Words::Word(std::string_view what) { return Take(rest_.find_first_of(kBlanks), what); }

float Words::Number(std::string_view what) {
  const std::string word = Word(what);
  if (const std::optional<float> number = AsNumber(word)) return *number;
  throw PlayError(fmt::format("expected {}, not '{}'", what, word));
}

float Words::Seconds() {
  const float seconds = Number("a number of seconds");
  if (seconds < 0) throw PlayError("a time cannot be negative");
  return seconds;
}

bool Words::Accept(std::string_view word) {
  // Compares the whole word, so "on" does not accept "only".
  const bool next = rest_.substr(0, rest_.find_first_of(kBlanks)) == word;
  if (next) Word(word);
  return next;
}

std::string Words::Rest(std::string_view what) { return Take(rest_.npos, what); }

std::string Words::RestBeforeNumber(std::string_view what) {
  const size_t gap = rest_.find_last_of(kBlanks);
  // "Rua Sul 12" gives "Rua Sul" and leaves "12"; a lone "12" has no gap and is taken as the text.
  return gap != rest_.npos && AsNumber(rest_.substr(gap + 1)) ? Take(gap, what) : Rest(what);
}

void Words::End() const {
  if (!Empty()) throw PlayError(fmt::format("unexpected '{}'", rest_));
}

}  // namespace boleia
