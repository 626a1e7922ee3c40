#pragma once

#include <gmock/gmock.h>

#include "app/component_types.h"
#include "engine/ui/finger.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/player_bag.h"
#include "tests/support/stage.h"

namespace pelmora {

/// The shipped game scene, with the player on empty ground far from the city, where a test builds what it needs.
class Yard : public testing::Test, public test::Stage {
 protected:
  static constexpr Vec3 kOrigin{200, 0, 200};

  Yard() {
    AddComponentTypes(types);
    world.Service<engine::Scenes>().LoadNow("GamePlay 1");
    RunSeconds(1);
    for (int waited = 0; waited < 30 && ThePlayer().forceTask; ++waited) RunSeconds(1);
    StepAside();
  }

  /// Makes the object that this YAML describes, at the yard's origin.
  Object& Build(const std::string& object) {
    const std::string name = "yard_" + std::to_string(++built);
    assets.AddFile(name + ".yaml", object);
    Object& made = Template::Named(name).CreateAt(world.Root(), kOrigin);
    RunFrames(1);
    return made;
  }

  Player& ThePlayer() { return *Locate<Player>(); }
  PlayerBag& Bag() { return *ThePlayer().playerBag; }

  /// Teleports the player, and lets the triggers notice.
  void StandAt(Vec3 offset) {
    ThePlayer().GoTo(kOrigin + offset);
    RunFrames(2);
  }
  void StepOnPad() { StandAt({0, 0, 1.2f}); }
  void StepAside() { StandAt({-20, 0, 0}); }

  Asset<ItemInfo> Kind(const std::string& name) { return assets.Load<ItemInfo>("items/" + name); }
  ItemReference& NewItem(const std::string& kind) { return Locate<ItemsManager>()->GetItem(Kind(kind)); }

  /// Adds items and waits for them to land.
  void Fill(StorageController& storage, const std::string& kind, int count) {
    for (int i = 0; i < count; ++i) storage.AddItem(NewItem(kind), true);
    RunSeconds(0.6);
  }

  engine::Finger finger{[this] { RunFrames(1); }};

 private:
  int built = 0;
};

}  // namespace pelmora
