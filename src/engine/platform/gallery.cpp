/*
 * Lists the files of one type in the pictures folder and hands them, with the caller's callback,
 * to the game's showPicker. The folder is searched afresh during the call to Pick.
 */
#include "engine/platform/gallery.h"

#include "engine/engine.h"

namespace boleia {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMostOffered = 240;

bool IsOfType(const fs::path& file, const std::string& mediaType) {
  std::string extension = file.extension();
  for (char& letter : extension) letter = std::tolower(static_cast<unsigned char>(letter));
  // "image/png" asks for ".png", which "A.PNG" also matches once lowered.
  return extension == "." + mediaType.substr(mediaType.find('/') + 1);
}

std::vector<fs::path> List(const fs::path& folder, const std::string& mediaType) {
  std::vector<std::pair<fs::file_time_type::duration, fs::path>> byAge;
  std::error_code error, ignored;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                         error);
  // A missing folder sets error at once and gives an empty list; an error further on keeps the
  // files found so far.
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    // Goes one folder deep: trip/a.png is found, trip/day/a.png is not.
    if (entry.depth() > 0) entry.disable_recursion_pending();
    if (!IsOfType(entry->path(), mediaType) || !entry->is_regular_file(ignored)) continue;
    // The time is negated so that an ascending sort puts the newest first; equal times go by path.
    byAge.emplace_back(-entry->last_write_time(ignored).time_since_epoch(), entry->path());
  }
  std::ranges::sort(byAge);
  std::vector<fs::path> files;
  for (const auto& [age, file] : byAge) {
    // Cut only after sorting, so that the newest are the ones kept.
    if (files.size() < kMostOffered) files.push_back(fs::absolute(file, ignored));
  }
  return files;
}

}  // namespace

Gallery::Gallery(Engine& engine) : folder_(engine.options.picturesDir) {}

void Gallery::Pick(const std::string& mediaType, const std::string& title, Picked picked) const {
  showPicker(title, List(folder_, mediaType), std::move(picked));
}

}  // namespace boleia
