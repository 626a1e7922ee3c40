#pragma once

#include <functional>
#include <string>

#include "engine/data/scenes.h"
#include "engine/data/type_registry.h"
#include "engine/scene/world.h"

namespace test {

/// A bare world for one test. It sees tests/assets over the shipped assets, and knows the types that the test adds.
class Stage {
 public:
  explicit Stage(engine::World::Options options = {});

  engine::World world;
  engine::AssetStore& assets;
  engine::TypeRegistry& types;

  /// Loads a scene whose top objects are this YAML list.
  void Load(const std::string& objects);

  void RunFrames(int count);
  void RunSeconds(double seconds);

  /// Runs frames until the condition holds, for at most that many seconds of frames. Answers whether it came: a test
  /// asserts that, so that a wait for something that never comes fails.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double mostSeconds);

  /// Throws when there is no such object.
  engine::Object& Find(std::string_view path);

  template <class T>
  T& Find(std::string_view path) {
    return Find(path).Get<T>();
  }

 private:
  int loads = 0;
};

}  // namespace test
