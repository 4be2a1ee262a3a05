/*
 * Builds the error text for an unknown name by ranking the known ones by edit distance and listing
 * the closest.
 */
#include "play/near_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

namespace boleia {
namespace {

constexpr size_t kSuggestions = 5;

// Levenshtein distance that ignores case, kept in one row: row[j] is the cost of turning the
// letters of `a` read so far into the first j letters of `b`. "mneu" against "menu" gives 2, since
// a swap costs two substitutions.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const unsigned char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t j = 1; j < row.size(); ++j) {
      const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      const size_t best = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = std::exchange(row[j], best);
    }
  }
  return row.back();
}

}  // namespace

std::string NoSuchName(std::string_view kind, std::string_view name,
                       std::vector<std::string> known) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is compared.
  const std::string_view last = name.substr(name.rfind('/') + 1);
  std::set<std::pair<size_t, std::string>> ranked;
  // The set sorts by distance, then by name, and drops duplicates.
  for (std::string& other : known) ranked.emplace(EditDistance(last, other), std::move(other));
  std::vector<std::string_view> nearest;
  for (const auto& [distance, other] : ranked) {
    if (nearest.size() < kSuggestions) nearest.push_back(other);
  }
  return fmt::format("no {} '{}'; nearest: {}", kind, name, fmt::join(nearest, ", "));
}

}  // namespace boleia
