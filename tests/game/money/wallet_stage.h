#pragma once

#include <gmock/gmock.h>

#include "app/component_types.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "game/progression/tutorial/tutorial_dialog.h"
#include "tests/support/stage.h"

namespace test {

/// The shipped game scene on a device in memory. It can own callbacks.
struct WalletStage : testing::Test, Stage, engine::Tracked {
  WalletStage() { pelmora::AddComponentTypes(types); }

  /// Loads the game scene from what is saved. A second call leaves the scene first, as travelling does.
  void Play() {
    world.Service<engine::Scenes>().LoadNow("GamePlay 1");
    RunFrames(3);
    // A newcomer's first walk ends the lesson that holds the queue of full-screen actions.
    if (engine::Object* lesson = world.Root().Find("Lessons/Walk Lesson"); lesson && lesson->IsActiveInScene()) {
      lesson->Get<pelmora::TutorialDialog>().OnClickCloseDialog();
    }
  }

  static pelmora::PropertiesManager& Wallet() { return *pelmora::Locate<pelmora::PropertiesManager>(); }
  static int64_t Money() { return Wallet().GetProperty(pelmora::PropertyType::Money); }
  static int64_t Gems() { return Wallet().GetProperty(pelmora::PropertyType::EnGem); }
  static void Earn(int money) { Wallet().AddProperty(pelmora::PropertyType::Money, money); }

  static void Store(std::string_view key, std::string_view json) {
    pelmora::SaveManager::Save(key, platform::Json::Parse(json).value());
  }

  /// A callback that adds `word` to `heard`.
  engine::Callback<> Say(std::string word) {
    return {this, [this, word] { heard.push_back(word); }};
  }

  std::vector<std::string> heard;
};

}  // namespace test
