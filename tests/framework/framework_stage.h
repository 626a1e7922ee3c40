#pragma once

#include <gmock/gmock.h>

#include "engine/audio/types.h"
#include "engine/motion/types.h"
#include "engine/render/types.h"
#include "engine/ui/types.h"
#include "framework/types.h"
#include "framework/vocabulary.h"
#include "platform/device.h"
#include "tests/support/stage.h"

namespace test {

/// The framework's components, and those of the engine that its templates use.
inline void AddTypesOfTheFramework(engine::TypeRegistry& types) {
  engine::AddMotionTypes(types);
  engine::AddRenderTypes(types);
  engine::AddUiTypes(types);
  engine::AddAudioTypes(types);
  pelmora::AddFrameworkTypes(types);
}

/// A fixture that knows the framework's components and has a device. It can own callbacks.
struct FrameworkStage : testing::Test, Stage, engine::Tracked {
  FrameworkStage() { AddTypesOfTheFramework(types); }

  /// A callback that adds `word` to `heard`.
  engine::Callback<> Say(std::string word) {
    return {this, [this, word] { heard.push_back(word); }};
  }

  platform::Device& device = world.Service<platform::Device>();
  std::vector<std::string> heard;
};

}  // namespace test
