// The checks that spoil what the game reads: its data, its save and the player's pictures.
#include <fmt/format.h>
#include <stb_image_write.h>

#include <climits>
#include <regex>

#include "endure/trial.h"
#include "engine/core/data.h"
#include "engine/platform/picture_decoder.h"
#include "engine/platform/preferences.h"
#include "play/health.h"
#include "play/random_player.h"
#include "scenes/vehicles/fleet.h"
#include "state/data_game.h"

namespace boleia::endure {
namespace {

namespace fs = std::filesystem;

// Under the sanitisers, with a try for each core, a tour takes a minute or so.
constexpr int kSecondsAllowed = 180;

// In a fixed order. A larger file is there more often.
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension = {}) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || !entry.path().string().ends_with(extension)) continue;
    // A file of 1000 bytes is listed 3 times, an empty one once, and one of 4400 bytes or more 12
    // times.
    files.insert(files.end(), std::min<size_t>(1 + entry.file_size() / 400, 12), entry.path());
  }
  // The order in which a folder is walked is not specified. Without sorting, a seed could pick
  // another file on another machine.
  std::ranges::sort(files);
  return files;
}

// As a bad disk or a broken download would.
std::string SpoilBytes(std::string bytes, Random& random) {
  const auto anywhere = [&] { return random.Int(0, std::ssize(bytes)); };
  // One time in five the end is cut off, perhaps leaving nothing.
  if (random.Chance(0.2f)) return bytes.substr(0, anywhere());
  // From 1 to 128 bytes in powers of two, so that slight damage is as likely as heavy. A place may
  // be hit twice, or get the byte it had.
  for (int flips = 1 << random.Int(0, 8); flips > 0; --flips) {
    bytes[anywhere()] = static_cast<char>(random.Next());
  }
  return bytes;
}

// As a slip of the hand would. Returns the line and what became of it.
std::string SpoilText(std::string& text, Random& random) {
  struct Slip {
    const char* pattern;
    std::vector<const char*> replacements;
  };
  // Repeats are weights: 0 and -1 each come up twice in eight draws, the others once.
  const Slip number{R"(-?\b\d+(\.\d+)?\b)", {"0", "0", "-1", "-1", "0.5", "99999", "1e30", "nan"}};
  // Numbers fill three of the seven places, so three slips in seven are tried on a number first.
  const Slip slips[] = {number,
                        number,
                        number,
                        {R"("[^"\n]*")", {R"("")", R"("Xyz")", "1"}},
                        {R"(\[[^\[\]\n]*,[^\[\]\n]*\])", {"[]", "[1]"}},
                        {R"([^\n]+\n)", {""}},
                        {R"([^\s])", {"", "\xff", "\"", "["}}};
  // Comments go first, so that a slip is not wasted on one. The space or newline before them is
  // put back, which keeps the line numbers, and a # with no space after it stays.
  text = std::regex_replace(text, std::regex(R"((^|\s)# [^\n]*)"), "$1");
  for (;;) {
    const Slip& slip = random.Pick(slips);
    const std::regex pattern(slip.pattern);
    const std::vector<std::smatch> found(std::sregex_iterator(text.begin(), text.end(), pattern),
                                         {});
    // This kind of slip finds nothing here, so another is drawn. The last kind matches any
    // character that is not a space, so a text with one such character gets its slip in the end.
    if (found.empty()) continue;
    const std::smatch& match = random.Pick(found);
    // The matches point into the text, so all that is needed from them is read before the text
    // changes. On the first line rfind finds nothing, and npos + 1 wraps round to 0, the right
    // start.
    const size_t at = match.position(), start = text.rfind('\n', at) + 1;
    const std::string line = text.substr(start, text.find('\n', at) - start);
    const char* replacement = random.Pick(slip.replacements);
    // Columns count from 1: a match at 25 in a line that starts at 20 is in column 6.
    const std::string change =
        fmt::format("'{}' with '{}' for column {}", line, replacement, at - start + 1);
    text.replace(at, match.length(), replacement);
    return change;
  }
}

// The driving scene is that of the named kind of vehicle, if there is one.
void Tour(const EngineOptions& options, const std::string& kind, float secondsEach) {
  Player player(options);
  RandomPlayer random(player, options.seed);
  const std::vector<FleetVehicle>& fleet = LoadFleet(player.engine);
  const auto named = std::ranges::find(fleet, kind, &FleetVehicle::kind);
  // A spoilt vehicle file is thus tried with its own vehicle. Otherwise the seed chooses: with a
  // fleet of 10, seed 23 drives number 4.
  const int number = named != fleet.end() ? named->number : 1 + options.seed % fleet.size();
  const std::string scenes[] = {"menu", "shop", "wheel", fmt::format("drive-{}", number)};
  for (const std::string& scene : scenes) {
    player.LoadScene(scene);
    player.HoldKey(Key::W, 2);
    RequireSound(player);
    // Spoilt data files pass 0 here, as loading and the short drive above are their test; spoilt
    // saves pass 5.
    random.Play(secondsEach);
  }
}

void MakeSave(const Run& run, const fs::path& folder) {
  // Played in a process of its own, because this one goes on to fork the other trials and must
  // hold no engine. It is waited for before any pool exists, so no pool can reap it by mistake.
  const Outcome made = Trial(run, 600, [&] {
                         Player player({.saveDir = folder, .picturesDir = SAMPLE_PICTURES});
                         ProgressOf(player.engine).Result = 5e6;
                         RandomPlayer(player, 1).Roam(120);
                         return "made";
                       }).Wait();
  // Without a sound save to start from the whole check gives up, rather than count failures that
  // are not the spoiling's.
  if (!made.passed) throw std::runtime_error("no save to spoil: " + made.text);
}

// The file stays sound, and holds what the game would never have written.
void SpoilValues(const fs::path& folder, Random& random) {
  Preferences prefs(folder);
  for (const auto& [key, entry] : prefs.All()) {
    if (random.Chance(0.5f)) continue;
    // The index is that of the stored type: 0 for an int, 1 for a float, 2 for a string. One time
    // in ten it is drawn afresh, so a key may come back with another type than the game gave it.
    const size_t type = random.Chance(0.9f) ? entry.value.index() : random.Int(0, 3);
    if (type == 0) prefs.SetInt(key, random.Pick(std::array{-1, 1, 7, 99999, INT_MIN, INT_MAX}));
    if (type == 1) prefs.SetFloat(key, random.Pick(std::array{-1.0f, 0.5f, 99.0f, 3e38f, -3e38f}));
    // Up to 4999 slashes, then cut short or sprinkled with random bytes.
    if (type == 2) prefs.SetString(key, SpoilBytes(std::string(random.Int(1, 5000), '/'), random));
  }
}

// Odd values mostly, and otherwise damaged bytes.
void Spoil(const fs::path& save, uint64_t seed) {
  Random random(seed);
  // This must stay the first draw, with the same chance as in MutateSaves, which repeats it to
  // name the trial. Otherwise the report would call damaged bytes odd values.
  const bool values = random.Chance(0.6f);
  if (values) SpoilValues(save, random);
  for (const auto& entry : fs::directory_iterator(save)) {
    // A database is damaged every time, other files three times in ten. After odd values no bytes
    // are touched, so the two kinds of damage never mix.
    const bool spoil = !values && (entry.path().extension() == ".db" || random.Chance(0.3f));
    if (spoil && entry.is_regular_file()) WriteFile(entry, SpoilBytes(ReadFile(entry), random));
  }
}

// Larger than the samples, so that damage lands deep inside a picture that is then shrunk.
std::vector<std::pair<std::string, std::string>> LargePictures() {
  constexpr int kWidth = 640, kHeight = 400;
  std::vector<uint8_t> pixels(kWidth * kHeight * 3);
  // A fixed seed: the pictures must be the same in each run, or a failure could not be repeated
  // from its own seed. The noise keeps them from being packed down to very little.
  Random random(1);
  for (size_t at = 0; at < pixels.size(); ++at)
    pixels[at] = (at / 7 % 256 + random.Int(0, 40)) & 0xff;
  // The encoder may call this many times for one picture, so the bytes are added to what is there.
  const auto append = [](void* to, void* bytes, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
  };
  std::string png, jpeg;
  stbi_write_png_to_func(append, &png, kWidth, kHeight, 3, pixels.data(), kWidth * 3);
  stbi_write_jpg_to_func(append, &jpeg, kWidth, kHeight, 3, pixels.data(), 90);
  return {{"large.png", png}, {"large.jpg", jpeg}};
}

}  // namespace

bool MutateData(const Run& run) {
  const fs::path dataDir = EngineOptions().dataDir;
  const std::vector<fs::path> files = FilesIn(dataDir, ".toml");
  Tally tally;
  Pool pool(run, tally);
  for (uint64_t seed = run.seed; seed < run.seed + run.count; ++seed) {
    Random random(seed);
    const fs::path file = fs::relative(random.Pick(files), dataDir);
    std::string spoilt = ReadFile(dataDir / file);
    // Spoilt in the parent, before the fork, so that the report can name the change even if the
    // game crashes.
    const std::string change = SpoilText(spoilt, random);
    pool.Start(seed, fmt::format("{}: {}", file.string(), change), kSecondsAllowed, [&] {
      const TempDir data;
      fs::copy(dataDir / "", data.path, fs::copy_options::recursive);
      WriteFile(data.path / file, spoilt);
      try {
        Tour({.dataDir = data.path, .screen = {640, 360}, .seed = seed}, file.stem(), 0);
        return "played";
      } catch (const DataError&) {
        // A refusal by DataError is a good end. Any other exception leaves the body and fails the
        // trial.
        return "refused by file and line";
      }
    });
  }
  pool.Finish();
  return tally.Report("spoilt data files");
}

bool MutateSaves(const Run& run) {
  const TempDir original;
  MakeSave(run, original.path);
  Tally tally;
  Pool pool(run, tally);
  for (uint64_t seed = run.seed; seed < run.seed + run.count; ++seed) {
    const bool values = Random(seed).Chance(0.6f);
    pool.Start(seed, values ? "odd values" : "damaged bytes", kSecondsAllowed, [&] {
      const TempDir save;
      fs::copy(original.path, save.path, fs::copy_options::recursive);
      Spoil(save.path, seed);
      Tour({.saveDir = save.path, .screen = {640, 360}, .seed = seed}, "", 5);
      // Both words are passes, and the tally counts them apart.
      return fs::exists(save.path / "save.db.damaged-1") ? "set aside" : "played";
    });
  }
  pool.Finish();
  return tally.Report("spoilt saves");
}

bool MutatePictures(const Run& run) {
  std::vector<std::pair<std::string, std::string>> pictures;
  for (const fs::path& file : FilesIn(SAMPLE_PICTURES))
    pictures.emplace_back(file.filename(), ReadFile(file));
  std::ranges::copy(LargePictures(), std::back_inserter(pictures));
  Tally tally;
  for (uint64_t seed = run.seed; seed < run.seed + run.count; ++seed) {
    Random random(seed);
    const auto& [name, bytes] = random.Pick(pictures);
    // Decoded in this process, without trials, so the number of jobs makes no difference here.
    const DecodedPicture decoded = DecodePicture(SpoilBytes(bytes, random), 256);
    const bool refused = !decoded.problem.empty();
    // Passes if there is either a problem and no pixels, or pixels and no problem. Both together,
    // or neither, is a failure.
    tally.Add(
        seed, name,
        {refused == decoded.picture.pixels.empty(), refused ? "refused with a reason" : "opened"});
  }
  return tally.Report("spoilt pictures");
}

}  // namespace boleia::endure
