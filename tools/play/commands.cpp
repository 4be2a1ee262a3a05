/*
 * Runs a script against the player: each line that is not empty names a command, and one line of
 * JSON answers it. RunScript splits the line into Words, and Answer looks the first word up in
 * kCommands and runs that command with a Call, through which it takes its arguments, acts on the
 * Player and may add to the answer. Errors travel as exceptions up to Answer, which turns them
 * into an answer with "ok" false, so RunScript alone decides whether the script goes on.
 */
#include "play/commands.h"

#include <istream>
#include <nlohmann/json.hpp>

#include "engine/audio/wav_file.h"
#include "play/near_names.h"
#include "play/player.h"
#include "play/state.h"
#include "play/words.h"

namespace boleia {
namespace {

using Json = nlohmann::ordered_json;

// What a command has to work with. It adds what it has to tell to the answer.
struct Call {
  Player& player;
  Words& words;
  Json& answer;
};

Key ReadKey(Words& words) {
  const std::string name = words.Word("a key");
  if (const std::optional<Key> key = KeyNamed(name)) return *key;
  std::vector<std::string> names;
  for (size_t i = 0; i < kKeyCount; ++i) names.emplace_back(KeyName(static_cast<Key>(i)));
  throw PlayError(NoSuchName("key", name, std::move(names)));
}

void KeyCommand(Call call) {
  const Key key = ReadKey(call.words);
  if (call.words.Accept("press")) return call.player.Press(key);
  if (call.words.Accept("down")) return call.player.SetKey(key, true);
  if (call.words.Accept("up")) return call.player.SetKey(key, false);
  throw PlayError("expected down, up or press");
}

void HoldCommand(Call call) {
  // Read in a statement of its own: C++ leaves the order of a call's arguments open, and both
  // reads take from the same words.
  const std::string widget = call.words.RestBeforeNumber("a widget");
  call.player.Hold(widget, call.words.Seconds());
}

void SlideCommand(Call call) {
  const std::string slider = call.words.RestBeforeNumber("a slider");
  call.player.Slide(slider, Clamp01(call.words.Number("a fraction")));
}

void FingerCommand(Call call) {
  // Clamped before the cast, because converting a float beyond the range of int is undefined: 1200
  // becomes finger 999, and -3 becomes 0.
  const int id = static_cast<int>(Clamp(call.words.Number("a finger's number"), 0, 999));
  if (call.words.Accept("up")) return call.player.LiftFinger(id);
  const float x = call.words.Number("x or 'up'");
  call.player.Finger(id, {x, call.words.Number("y")});
}

void PlaceCommand(Call call) {
  const std::string object = call.words.RestBeforeNumber("an object");
  call.player.Place(object, call.words.Empty() ? 0 : call.words.Number("km/h"));
}

void DriveCommand(Call call) {
  const DriveResult result = call.player.Drive(call.words.Rest("an object"));
  // `strayed` keeps one decimal: 1.26 becomes 12.6, then 13, then 1.3.
  call.answer.update({{"seconds", std::lround(result.seconds)},
                      {"metres", std::lround(result.metres)},
                      {"strayed", std::round(result.strayed * 10.0) / 10},
                      {"reversals", result.reversals}});
}

void RecordCommand(Call call) {
  const std::string file = call.words.RestBeforeNumber("a file");
  SaveWav(call.player.Record(call.words.Seconds()), file);
}

void BenchCommand(Call call) {
  const float seconds = call.words.Seconds();
  const BenchResult result =
      call.player.Bench(seconds, call.words.Empty() ? "" : call.words.Rest("an object"));
  const auto milliseconds = [](double value) { return std::round(value * 1000) / 1000; };
  call.answer.update({{"frame_ms", milliseconds(result.frameMs)},
                      {"frame_ms_p99", milliseconds(result.frameMsP99)},
                      {"update_ms", milliseconds(result.updateMs)},
                      {"triangles", result.triangles},
                      {"draw_calls", result.drawCalls}});
}

struct Command {
  std::string_view name;
  void (*run)(Call);
};

// A lambda without captures converts to the plain function pointer in `run`. A new command needs
// only a row here, and the error for an unknown name then lists it too.
constexpr Command kCommands[] = {
    {"scene", [](Call c) { c.player.LoadScene(c.words.Word("a scene")); }},
    {"wait", [](Call c) { c.player.Wait(c.words.Seconds()); }},
    {"key", KeyCommand},
    {"tap", [](Call c) { c.player.Tap(c.words.Rest("a widget")); }},
    {"hold", HoldCommand},
    {"slide", SlideCommand},
    {"type", [](Call c) { c.player.Type(c.words.Rest("a text")); }},
    {"finger", FingerCommand},
    {"tilt", [](Call c) { c.player.Tilt(c.words.Number("a tilt")); }},
    {"place", PlaceCommand},
    {"drive", DriveCommand},
    {"shot", [](Call c) { c.player.Shot(c.words.Rest("a file")); }},
    {"record", RecordCommand},
    {"bench", BenchCommand},
    {"state", [](Call c) { c.answer.update(DescribeState(c.player)); }},
};

const Command& CommandNamed(const std::string& name) {
  std::vector<std::string> names;
  for (const Command& command : kCommands) {
    if (command.name == name) return command;
    names.emplace_back(command.name);
  }
  throw PlayError(NoSuchName("command", name, std::move(names)));
}

Json Answer(Player& player, Words& words) {
  try {
    Json answer = {{"ok", true}};
    // The command acts before words.End() looks at what is left of the line, so whatever that
    // rejects is reported after the command has taken effect.
    CommandNamed(words.Word("a command")).run({player, words, answer});
    words.End();
    return answer;
  } catch (const std::exception& error) {
    // A new object replaces the answer, so figures that the command had already added are dropped.
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace

bool RunScript(Player& player, std::istream& script, std::ostream& answers, OnFailure onFailure) {
  bool allOk = true;
  for (std::string line; std::getline(script, line);) {
    Words words(line);
    if (words.Empty()) continue;
    const Json answer = Answer(player, words);
    // Text that is not valid UTF-8, as a caption or an echoed name might hold, is replaced instead
    // of making dump throw outside Answer's try. The flush lets a program at the other end of a
    // pipe read each answer before it sends the next line.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    allOk &= answer["ok"].get<bool>();
    if (!allOk && onFailure == OnFailure::Stop) break;
  }
  return allOk;
}

}  // namespace boleia
