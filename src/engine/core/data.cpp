/*
 * Copies parsed TOML into a tree of nodes that remember their line and dotted path, and hands out
 * typed values from it. Each Data points at one node but shares ownership of the whole tree.
 * Reaching an entry by key or through Items marks it as read, and RejectUnread, called after all
 * reading, walks the tree for entries without that mark. The Convert overloads check what kind of
 * value is stored and report a mismatch through Fail, which throws.
 */
#include "engine/core/data.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <variant>

namespace boleia {

// Tables and lists keep their entries in `children`, and `value` then holds only an empty tag.
// Kinds that Fill does not copy, such as dates, stay monostate, which no conversion here accepts.
struct Data::Node {
  struct Table {};
  struct List {};

  std::shared_ptr<const std::string> file;
  toml::source_position at{};
  std::string key;
  std::string path;
  std::variant<std::monostate, Table, List, bool, int64_t, double, std::string> value;
  std::vector<Node> children;
  // Mutable because reading goes through const nodes. All handles to a tree share these marks.
  mutable bool read = false;

  const Node* Find(std::string_view name) const {
    const auto found = std::ranges::find(children, name, &Node::key);
    return found == children.end() ? nullptr : &*found;
  }
};

namespace {

using Node = Data::Node;

void Fill(Node& node, const toml::node& source);

void AddChild(Node& parent, std::string key, std::string path, const toml::node& source) {
  parent.children.push_back({parent.file, source.source().begin, std::move(key), std::move(path)});
  // Filling the child grows only the child's own list, so this reference into the parent's list
  // stays valid throughout.
  Fill(parent.children.back(), source);
}

void Fill(Node& node, const toml::node& source) {
  if (const toml::table* table = source.as_table()) {
    node.value = Node::Table{};
    // The root's path is empty, so its keys get no leading dot: "car", then "car.mass".
    const std::string prefix = node.path.empty() ? "" : node.path + ".";
    for (const auto& [key, child] : *table) {
      AddChild(node, std::string(key.str()), prefix + std::string(key.str()), child);
    }
    // toml++ iterates a table in order of its keys, so the order of the file is restored from the
    // source positions.
    std::ranges::stable_sort(node.children,
                             [](const Node& a, const Node& b) { return a.at < b.at; });
  } else if (const toml::array* list = source.as_array()) {
    node.value = Node::List{};
    for (const toml::node& child : *list) {
      // The size before the insertion is the new entry's index, so the first entry of "gears"
      // becomes "gears[0]".
      AddChild(node, "", fmt::format("{}[{}]", node.path, node.children.size()), child);
    }
  } else if (source.is_boolean()) {
    node.value = source.as_boolean()->get();
  } else if (source.is_integer()) {
    node.value = source.as_integer()->get();
  } else if (source.is_floating_point()) {
    node.value = source.as_floating_point()->get();
  } else if (source.is_string()) {
    node.value = source.as_string()->get();
  }
}

// The key on a line that did not parse, as far as one can be made out.
std::string KeyOnLine(std::string_view text, unsigned number) {
  std::istringstream lines{std::string(text)};
  std::string line, key;
  for (unsigned i = 0; i < number; ++i) std::getline(lines, line);
  // Extraction skips the indent and stops at the next space, so "  mass = 1x" gives "mass".
  // Without a '=' the first word of the line is taken.
  std::istringstream(line.substr(0, line.find('='))) >> key;
  return key;
}

std::vector<float> Numbers(const Data& data, size_t count) {
  auto numbers = data.As<std::vector<float>>();
  if (numbers.size() != count) data.Fail(fmt::format("expected a list of {} numbers", count));
  return numbers;
}

}  // namespace

Data Data::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw DataError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  return Parse(text.str(), file.string());
}

Data Data::Parse(std::string_view text, const std::string& fileName) {
  auto root = std::make_shared<Node>(Node{std::make_shared<std::string>(fileName), {1, 1}});
  try {
    Fill(*root, toml::parse(text));
  } catch (const toml::parse_error& error) {
    const unsigned line = error.source().begin.line;
    throw DataError(
        fmt::format("{}:{}: {}: {}", fileName, line, KeyOnLine(text, line), error.description()));
  }
  return Data(std::move(root));
}

Data Data::Visit(const Node& child) const {
  child.read = true;
  // This shared_ptr points at the child but shares ownership with node_, so the tree lives as long
  // as any handle into it.
  return Data({node_, &child});
}

bool Data::Has(std::string_view key) const {
  if (!std::holds_alternative<Node::Table>(node_->value)) Fail("expected a table");
  return node_->Find(key) != nullptr;
}

Data Data::operator[](std::string_view key) const {
  if (!Has(key)) Fail(fmt::format("expected a key '{}'", key));
  return Visit(*node_->Find(key));
}

std::vector<Data> Data::Items() const {
  if (!std::holds_alternative<Node::Table>(node_->value) &&
      !std::holds_alternative<Node::List>(node_->value)) {
    Fail("expected a list");
  }
  std::vector<Data> items;
  // Only the entries themselves are marked here; the keys inside them must still be read one by
  // one.
  for (const Node& child : node_->children) items.push_back(Visit(child));
  return items;
}

std::vector<Data> Data::Items(std::string_view key) const {
  // Only absence gives an empty result. A key that is present but holds a single value still
  // fails.
  return Has(key) ? (*this)[key].Items() : std::vector<Data>{};
}

const std::string& Data::Key() const { return node_->key; }

float Data::Within(float low, float high) const {
  const auto value = As<float>();
  if (value < low || value > high) Fail(fmt::format("expected a number from {} to {}", low, high));
  return value;
}

size_t Data::IndexIn(const std::vector<std::string_view>& names) const {
  const auto found = std::ranges::find(names, As<std::string>());
  if (found == names.end()) Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
  return found - names.begin();
}

void Data::Fail(std::string_view problem) const {
  const std::string key = node_->path.empty() ? "" : node_->path + ": ";
  throw DataError(fmt::format("{}:{}: {}{}", *node_->file, node_->at.line, key, problem));
}

void Data::RejectUnread() const {
  for (const Node& child : node_->children) {
    // Built directly, since Visit would mark the entry as read. An unread table is reported
    // itself, before anything inside it.
    const Data entry({node_, &child});
    if (!child.read) entry.Fail("unknown key");
    entry.RejectUnread();
  }
}

void Convert(const Data& data, bool& value) {
  const bool* stored = std::get_if<bool>(&data.node_->value);
  if (!stored) data.Fail("expected true or false");
  value = *stored;
}

void Convert(const Data& data, int& value) {
  const int64_t* stored = std::get_if<int64_t>(&data.node_->value);
  // A number written as 3.0 is stored as a double and is refused here, while the float conversion
  // takes both 3 and 3.0.
  if (!stored || !std::in_range<int>(*stored)) data.Fail("expected a whole number");
  value = static_cast<int>(*stored);
}

void Convert(const Data& data, float& value) {
  const int64_t* whole = std::get_if<int64_t>(&data.node_->value);
  const double* real = std::get_if<double>(&data.node_->value);
  // The comparison is also false for nan, so nan, infinities and numbers beyond the range of float
  // are all refused.
  const bool fits = real && std::abs(*real) <= std::numeric_limits<float>::max();
  if (!whole && !fits) data.Fail("expected a number");
  value = whole ? static_cast<float>(*whole) : static_cast<float>(*real);
}

void Convert(const Data& data, std::string& value) {
  const std::string* stored = std::get_if<std::string>(&data.node_->value);
  if (!stored) data.Fail("expected a string");
  value = *stored;
}

void Convert(const Data& data, Vec2& value) {
  const auto numbers = Numbers(data, 2);
  value = {numbers[0], numbers[1]};
}

void Convert(const Data& data, Vec3& value) {
  const auto numbers = Numbers(data, 3);
  value = {numbers[0], numbers[1], numbers[2]};
}

void Convert(const Data& data, Color& value) {
  const auto text = data.As<std::string>();
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // The lengths include the '#'. from_chars stops at the first character that is not a hex digit,
  // so comparing its end with the end of the text refuses "#12G456".
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    data.Fail("expected a colour such as \"#B4562E\"");
  }
  // With nine characters the lowest byte is the alpha: "#B4562E80" gives the colour 0xB4562E and
  // an alpha of 128 / 255, about 0.5.
  value = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.0f);
}

void Convert(const Data& data, Curve& value) {
  value.keys.clear();
  for (const Data& item : data.Items()) {
    // One or three numbers fail as well: up to two must be exactly two, and more must be exactly
    // four.
    auto key = Numbers(item, item.Items().size() <= 2 ? 2 : 4);
    // The short form gets zero for both tangents, which makes the curve flat at that key.
    key.resize(4);
    if (!value.keys.empty() && key[0] <= value.keys.back().time) item.Fail("expected a later time");
    value.keys.push_back({key[0], key[1], key[2], key[3]});
  }
}

}  // namespace boleia
