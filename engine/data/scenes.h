#pragma once

#include <optional>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/event.h"

namespace engine {

class World;

/// The service that replaces one scene by another. The scene "GamePlay 1" is the document scenes/gameplay_1: a map
/// whose `children` are the scene's top objects.
class Scenes : public Tracked {
 public:
  explicit Scenes(World& world);

  /// Loads at the end of the frame; of several requests the last holds. An unknown name throws a DataError.
  void Load(std::string name);

  /// For the start of a game, outside any frame. Bad data throws a DataError.
  void LoadNow(const std::string& name);

  /// For what makes a vital part of the scene as it wakes: the load ends with this error once all has woken.
  void FailLoad(const DataError& error) { wakeFailure = error; }

  bool Exists(std::string_view name) const;

  /// Empty before the first load.
  const std::string& CurrentName() const { return currentName; }
  bool IsLoadPending() const { return pending.has_value(); }

  /// Why the last load at the end of a frame failed, if it did. The game cannot go on from there.
  const std::optional<std::string>& Failure() const { return failure; }

  double LastLoadMilliseconds() const { return lastLoadMilliseconds; }

  /// The old scene is gone and the new one not yet made.
  Event<> OnUnloaded;

  /// The new scene has woken; its first runs are still to come.
  Event<const std::string&> OnLoaded;

 private:
  void LoadPending();

  World& world;
  std::string currentName;
  std::optional<std::string> pending;
  std::optional<std::string> failure;
  std::optional<DataError> wakeFailure;
  double lastLoadMilliseconds = 0;
};

}  // namespace engine
