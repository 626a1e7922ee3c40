#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/progress/game_data_loader.h"
#include "game/progression/cities/city_manager.h"
#include "online/server/server_manager.h"
#include "tests/look/covering.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using engine::Box;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// Seconds in which a counter that bumped as the scene came has long come to rest, and the first customers have come
/// with their bubbles.
constexpr double kLongestStart = 5;

struct SignsClear : test::OnlineStage {
  std::string shots = std::getenv("PELMORA_SHOTS") ? std::getenv("PELMORA_SHOTS") : "";

  /// The first of each kind in the scene, shown, with all that it lies in. A kind that the city lacks fails: a sign
  /// that is renamed or moved must not leave the test unseen.
  std::vector<Object*> SignsToRead(const std::string& where) {
    std::vector<Object*> signs;
    for (const char* end : kMustBeRead) {
      Object* sign = FirstEndingIn(world.Root(), end);
      if (!sign) {
        ADD_FAILURE() << where << ": no sign ends in " << end;
        continue;
      }
      for (Object* above = sign; above; above = above->Parent()) above->SetActive(true);
      signs.push_back(sign);
    }
    RunFrames(1);
    return signs;
  }

  bool EveryKindIsThere() {
    return std::ranges::all_of(kMustBeRead, [&](const char* end) { return FirstEndingIn(world.Root(), end); });
  }

  static Object* FirstEndingIn(Object& object, std::string_view end) {
    if (object.TryGet<engine::WorldCanvas>() && object.Path().ends_with(end)) return &object;
    for (Object* child : object.Children()) {
      if (Object* found = FirstEndingIn(*child, end)) return found;
    }
    return nullptr;
  }

  /// What is wrong with the sign when its place is at this pixel: cut by the screen's edge, or under a panel.
  static std::string FaultAt(Object& sign, Vec2 spot, const std::vector<std::pair<std::string, Box>>& panels) {
    const engine::Camera& camera = engine::Camera::Main();
    const float depth = camera.WorldToScreen(sign.Position()).z;
    sign.SetPosition(camera.ScreenToWorld(Vec3(spot, depth)));
    return WhatSpoils(sign, engine::ShownWidgets(), panels);
  }

  void Shoot(std::string name) {
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == ' ' || c == ':'; }, '_');
    engine::WritePng(world.Service<engine::Renderer>().TakePicture(), fmt::format("{}/{}.png", shots, name));
  }
};

// Each sign is put with its place at points across the whole screen, at its edges and under each panel: it must
// stand whole and clear of the counters and the buttons at each.
TEST_F(SignsClear, ASignOrBubbleWhosePlaceIsOnTheScreenStandsWholeAndClearOfTheHeadsUpPanels) {
  StoreEveryCityHalfBuilt();
  for (int city = 0;; ++city) {
    for (const engine::Locale locale : {engine::Locale::en, engine::Locale::fa}) {
      world.Service<engine::Localization>().Select(locale);
      ServerManager::LocalIp->iran = locale == engine::Locale::fa;
      for (const Shape& shape : kShapes) {
        world.Service<engine::Screen>().Resize(shape.width, shape.height);
        Play();
        const std::string where = fmt::format("city {} in {} at {}", city, EnumName(locale), shape.name);
        // The first customers bring the bubbles, as the counters come to rest.
        const std::function<bool()> rests = HeadsUpRests();
        const auto ready = [&] { return rests() && EveryKindIsThere(); };
        ASSERT_TRUE(RunUntil(ready, kLongestStart)) << where << ": the heads-up panels did not come to rest, or a kind "
                                                    << "of sign never came";
        const std::vector<Object*> signs = SignsToRead(where);
        const auto panels = ButtonsAndCounters();
        ASSERT_FALSE(panels.empty()) << where;
        const Box screen{{0, 0}, Vec2(shape.width, shape.height)};
        std::vector<Vec2> spots;
        for (const float x : {0.0f, 0.02f, 0.25f, 0.5f, 0.75f, 0.98f, 1.0f}) {
          for (const float y : {0.0f, 0.02f, 0.25f, 0.5f, 0.75f, 0.9f, 0.95f, 0.98f, 1.0f}) {
            spots.push_back(screen.At({x, y}));
          }
        }
        for (const auto& [path, panel] : panels) spots.push_back(panel.Center());
        for (Object* sign : signs) {
          for (const Vec2 spot : spots) {
            const std::string fault = FaultAt(*sign, spot, panels);
            if (fault.empty()) continue;
            ADD_FAILURE() << where << ": " << sign->Path()
                          << fmt::format(" with its place at {:.0f}, {:.0f}: ", spot.x, spot.y) << fault;
            break;
          }
          if (!shots.empty() && city == 0) {
            for (const Vec2 share : {Vec2(0.75f, 0.98f), Vec2(0.0f, 0.5f), Vec2(1.0f, 0.5f)}) {
              FaultAt(*sign, screen.At(share), panels);
              Shoot(fmt::format("{}_{}_{}_{:.0f}_{:.0f}", where, sign->name, sign->Parent()->name, share.x * 100,
                                share.y * 100));
            }
          }
        }
      }
    }
    const auto& all = Locate<CityManager>()->CityInfos;
    ASSERT_LE(Count(all), kMostCities);
    if (city + 1 == Count(all)) break;
    GameDataLoader::SetActiveCityId(all[city + 1]->Id);
  }
}

}  // namespace
}  // namespace pelmora
