// One line of a script, taken apart from the left.
#pragma once

#include <string>
#include <string_view>

namespace boleia {

// Each of these takes what it returns off the line, and throws a PlayError that names `what` if it
// is not there.
class Words {
 public:
  // Drops the comment: a '#' that begins a word, and all after it.
  explicit Words(std::string_view line);

  bool Empty() const { return rest_.empty(); }
  std::string Word(std::string_view what);
  float Number(std::string_view what);
  float Seconds();
  // Takes the next word only if it is this one.
  bool Accept(std::string_view word);
  // Names and texts may hold spaces: all that is left.
  std::string Rest(std::string_view what);
  // The same, up to a last word that is a number.
  std::string RestBeforeNumber(std::string_view what);
  // Fails if anything is left.
  void End() const;

 private:
  std::string Take(size_t length, std::string_view what);

  std::string_view rest_;
};

}  // namespace boleia
