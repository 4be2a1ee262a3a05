// Between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace boleia {

// Removes the first letter of a text that is not empty. A broken sequence gives U+FFFD.
char32_t TakeLetter(std::string_view& utf8);
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view letters);

}  // namespace boleia
