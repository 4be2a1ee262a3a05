// Tuned values read from TOML files. Anything unexpected is a DataError that names the file, the
// line and the key.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace boleia {

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A table, a list or a single value. Cheap to copy; any of them keeps its file in memory.
class Data {
 public:
  static Data Load(const std::filesystem::path& file);
  static Data Parse(std::string_view text, const std::string& fileName);

  bool Has(std::string_view key) const;
  // A key that must be there.
  Data operator[](std::string_view key) const;
  // The entries of a list, or of a table in the order of the file.
  std::vector<Data> Items() const;
  // The same for a key that may be absent.
  std::vector<Data> Items(std::string_view key) const;
  // The key under which this stands in its table.
  const std::string& Key() const;

  // T is anything with a `void Convert(const Data&, T&)`; add one beside your own type.
  template <class T>
  T As() const {
    T value{};
    Convert(*this, value);
    return value;
  }
  template <class T>
  T Get(std::string_view key) const {
    return (*this)[key].As<T>();
  }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    Read(key, fallback);
    return fallback;
  }
  // Leaves `value` alone when the key is absent, so a short override can follow a base.
  template <class T>
  void Read(std::string_view key, T& value) const {
    if (Has(key)) Convert((*this)[key], value);
  }
  // A number that must lie within low..high.
  float Within(float low, float high) const;
  // The position of this string among `names`.
  size_t IndexIn(const std::vector<std::string_view>& names) const;
  // For an enumeration whose values count from 0 in the order of `names`.
  template <class Enum>
  Enum OneOf(std::initializer_list<std::string_view> names) const {
    return static_cast<Enum>(IndexIn(names));
  }

  [[noreturn]] void Fail(std::string_view problem) const;
  // Call when done: a key that nothing has read is a typing mistake.
  void RejectUnread() const;

  struct Node;

 private:
  explicit Data(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  Data Visit(const Node& child) const;

  friend void Convert(const Data& data, bool& value);
  friend void Convert(const Data& data, int& value);
  friend void Convert(const Data& data, float& value);
  friend void Convert(const Data& data, std::string& value);

  std::shared_ptr<const Node> node_;
};

void Convert(const Data& data, bool& value);
void Convert(const Data& data, int& value);
void Convert(const Data& data, float& value);
void Convert(const Data& data, std::string& value);
void Convert(const Data& data, Vec2& value);   // [x, y]
void Convert(const Data& data, Vec3& value);   // [x, y, z]
void Convert(const Data& data, Color& value);  // "#RRGGBB" or "#RRGGBBAA"
void Convert(const Data& data, Curve& value);  // [[time, value], [time, value, in, out], ...]

template <class T>
void Convert(const Data& data, std::vector<T>& values) {
  values.clear();
  for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

}  // namespace boleia
