#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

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

/// The signs and bubbles that a player must read wherever their place is on the screen, by the end of their path.
constexpr const char* kMustBeRead[] = {
    "/Kiosk/Display",             // The brand-coin kiosk's tank and yield.
    "/No Machine",                // A counter's customer waits for a free machine.
    "/Breakdown/Broken/Warning",  // A machine has broken down.
    "/Problem",                   // A customer's call or sleep.
    "/Order/Bubble",              // What the customer at a counter wants.
};

/// Pixels that a box may reach past the screen's edge or into another by rounding.
constexpr float kRounding = 0.5f;
/// Seconds in which a counter that bumped as the scene came has long come to rest.
constexpr double kLongestBump = 3;

std::string Print(const Box& box) {
  return fmt::format("[{:.0f}, {:.0f} to {:.0f}, {:.0f}]", box.min.x, box.min.y, box.max.x, box.max.y);
}

bool Overlap(const Box& one, const Box& other) { return !one.Grown(-kRounding).Within(other).IsEmpty(); }

struct SignsClear : test::OnlineStage {
  std::string shots = std::getenv("PELMORA_SHOTS") ? std::getenv("PELMORA_SHOTS") : "";

  /// The counters at the top and the columns of buttons, as the player sees them: each thing that they draw.
  static std::vector<std::pair<std::string, Box>> Panels() {
    std::vector<std::pair<std::string, Box>> found;
    for (const auto& [rect, pixels] : engine::ShownWidgets()) {
      Object& object = rect->Self();
      const std::string path = object.Path();
      if ((path.starts_with("/Canvas/Counters/") || path.starts_with("/Canvas/Main/Hud/Menu/") ||
           path.starts_with("/Canvas/Main/Hud/Brand Room/")) &&
          (object.TryGet<engine::Image>() || object.TryGet<engine::Label>())) {
        found.emplace_back(path, pixels);
      }
    }
    return found;
  }

  /// The first of each kind in the scene, shown, with all that it lies in.
  std::vector<Object*> SignsToRead() {
    std::vector<Object*> signs;
    for (const char* end : kMustBeRead) {
      Object* sign = FirstEndingIn(world.Root(), end);
      if (!sign) continue;
      for (Object* above = sign; above; above = above->Parent()) above->SetActive(true);
      signs.push_back(sign);
    }
    RunFrames(1);
    return signs;
  }

  static Object* FirstEndingIn(Object& object, std::string_view end) {
    if (object.TryGet<engine::WorldCanvas>() && object.Path().ends_with(end)) return &object;
    for (Object* child : object.Children()) {
      if (Object* found = FirstEndingIn(*child, end)) return found;
    }
    return nullptr;
  }

  /// What is wrong with the sign when its place is at this pixel: cut by the screen's edge, or under a panel.
  static std::string FaultAt(Object& sign, Vec2 spot, const std::vector<std::pair<std::string, Box>>& panels,
                             const Box& screen) {
    const engine::Camera& camera = engine::Camera::Main();
    const float depth = camera.WorldToScreen(sign.Position()).z;
    sign.SetPosition(camera.ScreenToWorld(Vec3(spot, depth)));
    std::vector<std::pair<std::string, Box>> parts{{"it", sign.Get<engine::Rect>().PixelBox()}};
    for (const auto& [rect, pixels] : engine::ShownWidgets()) {
      auto* label = rect->Self().TryGet<engine::Label>();
      if (!label || label->Text().empty() ||
          rect->Self().FindAbove<engine::WorldCanvas>() != sign.TryGet<engine::WorldCanvas>()) {
        continue;
      }
      // The ink of the words, as they are laid out: the sign's box may be narrower than they are.
      const Box local = rect->LocalBox();
      const Box ink = Box::Around(local.Center(), label->Layout().extent).Transformed(rect->LocalToPixels());
      parts.emplace_back(fmt::format("its \"{}\"", label->Text()), ink);
    }
    for (const auto& [what, box] : parts) {
      if (box.Within(screen.Grown(kRounding)) != box) {
        return fmt::format("{} {} is cut at the screen's edge", what, Print(box));
      }
      for (const auto& [path, panel] : panels) {
        if (Overlap(box, panel)) return fmt::format("{} {} lies under {} {}", what, Print(box), path, Print(panel));
      }
    }
    return "";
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
        ASSERT_TRUE(RunUntil(HeadsUpRests(), kLongestBump)) << "the heads-up panels did not come to rest";
        const std::string where = fmt::format("city {} in {} at {}", city, EnumName(locale), shape.name);
        const std::vector<Object*> signs = SignsToRead();
        const auto panels = Panels();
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
            const std::string fault = FaultAt(*sign, spot, panels, screen);
            if (fault.empty()) continue;
            ADD_FAILURE() << where << ": " << sign->Path()
                          << fmt::format(" with its place at {:.0f}, {:.0f}: ", spot.x, spot.y) << fault;
            break;
          }
          if (!shots.empty() && city == 0) {
            for (const Vec2 share : {Vec2(0.75f, 0.98f), Vec2(0.0f, 0.5f), Vec2(1.0f, 0.5f)}) {
              FaultAt(*sign, screen.At(share), panels, screen);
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
