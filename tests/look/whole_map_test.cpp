#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/finger.h"
#include "framework/saves/save_manager.h"
#include "tests/look/covering.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Tall phones of today beside the shapes of every look test.
constexpr Shape kTallPhones[] = {{"1440x3200", 1440, 3200}, {"1080x2340", 1080, 2340}, {"720x1600", 720, 1600}};

constexpr const char* kMapButton = "/Canvas/Main/Hud/Menu/Map";
constexpr const char* kRig = "/World Map/Camera Rig";
constexpr const char* kLoadingOverlay = "/Loading Page/Overlay";
constexpr double kLongestWait = 10;  ///< Seconds for the map to open, or its camera to come to rest.
constexpr int kStillFrames = 3;

struct Drawn {
  Vec2 lowest{1e9f}, highest{-1e9f};
};

/// Where the shown models of a place lie on the screen, each by the corners of its own box.
Drawn OnScreen(engine::Object& place, const engine::Camera& camera) {
  Drawn drawn;
  place.ForEachBelow([&](engine::Object& object) {
    const auto* model = object.TryGet<engine::Model>();
    if (!model || !object.IsActiveInScene() || !model->shapes || model->shapes->Extent().IsEmpty()) return;
    const engine::Bounds& box = model->shapes->Extent();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local{corner & 1 ? box.highest.x : box.lowest.x, corner & 2 ? box.highest.y : box.lowest.y,
                       corner & 4 ? box.highest.z : box.lowest.z};
      const Vec2 pixel(camera.WorldToScreen(Vec3(object.WorldMatrix() * glm::vec4(local, 1))));
      drawn.lowest = glm::min(drawn.lowest, pixel);
      drawn.highest = glm::max(drawn.highest, pixel);
    }
  });
  return drawn;
}

struct WholeMap : test::OnlineStage {
  /// Opens the map as a player does, from its button, and waits for its camera to come to rest over the overview.
  void OpenMap() {
    finger.Tap(Find(kMapButton));
    ASSERT_TRUE(RunUntil([&] { return Find("/World Map").IsActiveInScene(); }, kLongestWait)) << "the map did not open";
    Settle();
  }

  /// Until the loading page has gone and the camera stands still, at a size that no longer changes.
  void Settle() {
    const auto& camera = Find<engine::Camera>(kRig + std::string("/Camera"));
    Vec3 last = Find(kRig).Position();
    float lastSize = camera.size;
    int still = 0;
    for (int frame = 0; frame < kLongestWait * engine::kFramesPerSecond && still < kStillFrames; ++frame) {
      RunFrames(1);
      const Vec3 now = Find(kRig).Position();
      const bool rests = glm::distance(now, last) < 1e-4f && camera.size == lastSize;
      still = rests && !Find(kLoadingOverlay).IsActiveInScene() ? still + 1 : 0;
      last = now;
      lastSize = camera.size;
    }
    ASSERT_EQ(still, kStillFrames) << "the map's camera did not come to rest, or the loading page did not go";
  }

  /// Every place of the map, with its pin or its lock, lies whole on the screen.
  void ExpectEveryPlaceWhole(const Shape& shape) {
    const auto& camera = Find<engine::Camera>(kRig + std::string("/Camera"));
    for (const char* name : {"Neighbourhood", "Seaside", "Rooftop", "Building Site"}) {
      const Drawn drawn = OnScreen(Find(fmt::format("/World Map/Places/{}", name)), camera);
      EXPECT_TRUE(drawn.lowest.x >= 0 && drawn.lowest.y >= 0 && drawn.highest.x <= shape.width &&
                  drawn.highest.y <= shape.height)
          << shape.name << ": " << name
          << fmt::format(" is drawn from {:.0f}, {:.0f} to {:.0f}, {:.0f} on a screen of {} by {}", drawn.lowest.x,
                         drawn.lowest.y, drawn.highest.x, drawn.highest.y, shape.width, shape.height);
    }
  }

  void Shoot(const std::string& name) {
    if (const char* folder = std::getenv("PELMORA_SHOTS")) {
      engine::WritePng(world.Service<engine::Renderer>().TakePicture(), fmt::format("{}/{}.png", folder, name));
    }
  }

  engine::Finger finger{[this] { RunFrames(1); }};
};

// The first two cities opened and the third offered, as a player who has just finished the seaside club finds them.
TEST_F(WholeMap, ShowsEveryPlaceWholeOnEveryShapeOfScreen) {
  Store(SaveManager::ProvincesData, R"([{"id": 0}, {"id": 1}])");
  SaveManager::Save(SaveManager::UnLockNewCity, true);
  for (const engine::Locale locale : {engine::Locale::en, engine::Locale::fa}) {
    world.Service<engine::Localization>().Select(locale);
    Play();
    OpenMap();
    std::vector<Shape> shapes(std::begin(kShapes), std::end(kShapes));
    shapes.insert(shapes.end(), std::begin(kTallPhones), std::end(kTallPhones));
    for (const Shape& shape : shapes) {
      world.Service<engine::Screen>().Resize(shape.width, shape.height);
      Settle();
      ExpectEveryPlaceWhole(shape);
      Shoot(fmt::format("map_{}_{}x{}", engine::EnumName(locale), shape.width, shape.height));
    }
  }
}

// On the tallest phone the map still pans under the finger, and stops at the edge of its rectangle.
TEST_F(WholeMap, StillPansWithinItsRectangleOnATallPhone) {
  Store(SaveManager::ProvincesData, R"([{"id": 0}, {"id": 1}])");
  world.Service<engine::Screen>().Resize(1440, 3200);
  Play();
  OpenMap();
  const Vec3 start = Find(kRig).Position();
  finger.Drag({720, 1600}, {720, 1300});
  RunFrames(2);
  const Vec3 moved = Find(kRig).Position();
  EXPECT_GT(glm::distance(moved, start), 0.5f) << "a drag did not move the map";

  for (int drag = 0; drag < 8; ++drag) finger.Drag({720, 2800}, {720, 200});
  RunFrames(2);
  const Vec3 far = Find(kRig).Position();
  const Vec3 low = Find("/World Map/Low Corner").Position(), high = Find("/World Map/High Corner").Position();
  EXPECT_TRUE(far.x >= low.x - 1e-3f && far.x <= high.x + 1e-3f && far.z >= low.z - 1e-3f && far.z <= high.z + 1e-3f)
      << "the map was dragged out of its rectangle, to " << far.x << ", " << far.z;
  EXPECT_TRUE(std::abs(far.x - low.x) < 1e-3f || std::abs(far.x - high.x) < 1e-3f || std::abs(far.z - low.z) < 1e-3f ||
              std::abs(far.z - high.z) < 1e-3f)
      << "a long drag did not reach the rectangle's edge: " << far.x << ", " << far.z;
}

}  // namespace
}  // namespace pelmora
