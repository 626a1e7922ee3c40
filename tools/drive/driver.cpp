/*
 * Runs a game from lines of text: Execute looks up the first word among the registered commands
 * and wraps the result, or the exception, in an answer. Commands move the game on through RunFrame
 * and Wait. The calendar is `calendarStart` plus the world's seconds, and it is noted in the save
 * folder so that the next run there goes on from it.
 */
#include "tools/drive/driver.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/data/node.h"
#include "engine/data/scenes.h"
#include "platform/http/http_client.h"
#include "tools/drive/commands.h"

namespace drive {
namespace {

constexpr const char* kCalendarFile = "driver_calendar";
constexpr double kFirstCalendar = 1'800'000'000'000;
constexpr double kLongestWait = 1e9;
// A game killed in the middle of a run starts again no more than this far back on the calendar: a phone's clock does
// not go back because its game was killed.
constexpr int64_t kFramesBetweenCalendarNotes = 60 * engine::kFramesPerSecond;

platform::Folder& SaveFolder() { return *engine::Service<platform::Device>().folder; }

}  // namespace

Driver::Driver(pelmora::GameOptions options) : game(Scripted(std::move(options))) {
  const double kept = ParseNumber(SaveFolder().Read(kCalendarFile).value_or("")).value_or(0);
  // Text that is absent, unreadable or out of range falls back to the first calendar, and the
  // range test also keeps the cast within int64_t. A kept 1800000060000 is taken as it is; 0
  // becomes 1800000000000. This must be set before game.Start(), as the calendar reads it.
  calendarStart = static_cast<int64_t>(kept > kFirstCalendar && kept < 100 * kFirstCalendar ? kept : kFirstCalendar);
  AddRunCommands(*this);
  AddQueryCommands(*this);
  AddPlayCommands(*this);
  AddInterfaceCommands(*this);
  AddWalletCommands(*this);
  AddDeviceCommands(*this);
  AddServerCommands(*this);
  AddMonkeyCommand(*this);
  game.world.Service<platform::HttpClient>().UseSimulatedTime();
  game.world.Service<platform::Device>().handset.OnMessage.Add(&inbox, &Inbox::Receive);
  game.Start();
}

pelmora::GameOptions Driver::Scripted(pelmora::GameOptions options) {
  // Captures `this` and reads calendarStart at each call, so a shift made by a paused Wait shows
  // at once. The member is declared before `game`, so it already has a value while the game is
  // being built.
  options.world.calendar = [this](double seconds) { return calendarStart + std::llround(seconds * 1000); };
  options.repeatable = true;
  return options;
}

Json Driver::Execute(std::string_view line) {
  try {
    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) {
      std::vector<std::string_view> known;
      for (const auto& [each, function] : commands) known.push_back(each);
      throw Failure(fmt::format("unknown command '{}'; {}", name, engine::Suggest(name, known)));
    }
    const Json result = command->second(*this, arguments);
    Json::Object answer{{"ok", true}};
    if (const auto* members = result.As<Json::Object>()) answer.insert(answer.end(), members->begin(), members->end());
    // An `expect` leaves the previous answer in place, so several in a row can look into the same
    // one.
    if (name != "expect") lastAnswer = answer;
    return answer;
  } catch (const std::exception& error) {
    return Json::Object{{"ok", false}, {"error", error.what()}};
  }
}

void Driver::RunFrame() {
  if (World().HasQuit()) throw Failure("the game has quit");
  if (World().IsPaused()) throw Failure("the game is paused");
  runWorldFrame(World());
  stalls.Watch();
  platform::PurchaseSheet& sheet = World().Service<platform::Device>().billing.sheet;
  // Looked at after the frame, so a sheet that the frame has opened is answered before the next
  // one runs.
  if (billing && sheet.Shown()) sheet.Answer(*billing);
  events.Watch();
  if (const auto& failure = engine::Service<engine::Scenes>().Failure()) throw Failure(*failure);
  if (World().clock.Frame() % kFramesBetweenCalendarNotes == 0) KeepCalendar();
  OnFrameEnd.Raise();
}

void Driver::Wait(double seconds) {
  if (seconds < 0 || seconds > kLongestWait) throw Failure("that time cannot be waited");
  if (World().IsPaused()) {
    // No frame runs here; moving the start moves the whole calendar. A wait of 2.5 seconds adds
    // 2500 milliseconds.
    calendarStart += std::llround(seconds * 1000);
    return;
  }
  // Part of a frame counts as a whole one. The slack is taken off first, so that a rounding error,
  // such as 3.0000000001 frames, does not turn 3 into 4.
  const auto frames = static_cast<int64_t>(std::ceil((seconds - engine::kTimeSlack) * engine::kFramesPerSecond));
  for (int64_t frame = 0; frame < frames; ++frame) {
    RunFrame();
    // The game may quit during the frame; returning ends the wait without the error that another
    // RunFrame would throw.
    if (World().HasQuit()) return;
  }
}

void Driver::Quit() {
  World().Quit();
  KeepCalendar();
}

void Driver::KeepCalendar() { SaveFolder().Replace(kCalendarFile, std::to_string(World().clock.UnixMilliseconds())); }

}  // namespace drive
