#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/game.h"
#include "engine/core/event.h"
#include "engine/ui/finger.h"
#include "tools/drive/arguments.h"
#include "tools/drive/event_tally.h"
#include "tools/drive/frame_meter.h"
#include "tools/drive/stall_meter.h"

namespace drive {

using platform::Json;

/// The text messages that the phone receives, so that a script can type the code of the last one.
struct Inbox : engine::Tracked {
  void Receive(const std::string& text) { last = text; }
  std::string last;
};

/// The real game without a window, on a simulated clock, played by lines of text.
class Driver {
 public:
  /// Gives the members of its answer, or null for none. Whatever it throws becomes an error answer.
  using Command = std::function<Json(Driver&, Arguments&)>;

  /// Loads the first scene; throws when the game cannot start. The calendar goes on from the last run in this folder.
  explicit Driver(pelmora::GameOptions options);

  /// Carries out one line. The answer has `ok`, and `error` if that is false.
  Json Execute(std::string_view line);

  // ---- For commands

  void Add(std::string name, Command command) { commands.emplace(std::move(name), std::move(command)); }

  engine::World& World() { return game.world; }

  /// Throws when the game is paused, has quit or has failed to load a scene.
  void RunFrame();

  /// While the game is paused, only the calendar goes on.
  void Wait(double seconds);

  /// As closing the window does. A second call does nothing.
  void Quit();

  /// Of the last command that succeeded, but for `expect`, which may look into it.
  Json lastAnswer;

  /// How the phone's test purchase sheet is answered once it opens; unset, it waits for a tap.
  std::optional<platform::SheetAnswer> billing;

  /// Raised after every frame, for a tool that films or watches the game.
  engine::Event<> OnFrameEnd;

  /// Prints a line of a long command's progress, before its answer. Unset, progress goes nowhere.
  std::function<void(const Json&)> report;

  /// Runs the world's frame: through `meter`, unless a benchmark measures it in its own way.
  std::function<void(engine::World&)> runWorldFrame = [this](engine::World& world) { meter.RunFrame(world); };

  FrameMeter meter;
  Inbox inbox;
  StallMeter stalls;
  EventTally events;
  engine::Finger finger{[this] { RunFrame(); }};

 private:
  /// On the simulated calendar, with a server whose draws follow the seed.
  pelmora::GameOptions Scripted(pelmora::GameOptions options);
  /// Notes the calendar in the data folder, for the next run there.
  void KeepCalendar();

  int64_t calendarStart = 0;  ///< The Unix milliseconds that the first frame would have had without any pause.
  pelmora::Game game;
  std::map<std::string, Command, std::less<>> commands;
};

}  // namespace drive
