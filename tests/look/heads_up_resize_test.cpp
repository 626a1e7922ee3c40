#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "framework/progress/game_data_loader.h"
#include "framework/shell/ui_manager.h"
#include "game/progression/cities/city_manager.h"
#include "online/server/server_manager.h"
#include "tests/look/covering.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using engine::Box;
using engine::Object;

/// Seconds in which the heads-up display has long swapped its panels for those of the brand-coin room, or back: a wait
/// for it that takes longer fails.
constexpr double kLongestSwap = 4;

/// Where each widget of the heads-up display lies on the screen, by its path.
using Places = std::map<std::string, Box>;

/// The heads-up display as the player sees it: out of the room, in it, and out again.
struct Views {
  Places outside, inRoom, backOutside;
};

struct HeadsUpAfterResize : test::OnlineStage {
  static Places HeadsUp() {
    Places places;
    for (const auto& [rect, pixels] : engine::ShownWidgets()) {
      const std::string path = rect->Self().Path();
      if (path.starts_with("/Canvas/")) places[path] = rect->PixelBox();
    }
    return places;
  }

  Views Look() {
    UIManager& ui = *Locate<UIManager>();
    Views views;
    // Counters that bumped as the scene came have come to rest, and the room's panels have swapped.
    EXPECT_TRUE(RunUntil(HeadsUpRests(), kLongestSwap)) << "the heads-up display did not come to rest";
    views.outside = HeadsUp();
    ui.ChangeStateVantrelRoom(true);
    EXPECT_TRUE(RunUntil(HeadsUpRests(), kLongestSwap)) << "the room's panels did not come to rest";
    views.inRoom = HeadsUp();
    ui.ChangeStateVantrelRoom(false);
    EXPECT_TRUE(RunUntil(HeadsUpRests(), kLongestSwap)) << "the panels outside the room did not come to rest";
    views.backOutside = HeadsUp();
    return views;
  }

  /// Every widget of a fresh start is where it was then, and on the screen; and nothing else has come.
  static void Compare(const Places& fresh, const Places& resized, const Shape& shape, const std::string& what) {
    const engine::Vec2 screen(shape.width, shape.height);
    constexpr float kRounding = 0.5f;
    for (const auto& [path, box] : resized) {
      const auto found = fresh.find(path);
      if (found == fresh.end()) {
        ADD_FAILURE() << what << ": " << path << " shows, and does not on a fresh start";
        continue;
      }
      const Box& want = found->second;
      EXPECT_LT(glm::distance(box.min, want.min) + glm::distance(box.max, want.max), 1)
          << what << ": " << path
          << fmt::format(" lies at {:.0f}, {:.0f} to {:.0f}, {:.0f}", box.min.x, box.min.y, box.max.x, box.max.y)
          << fmt::format(" and a fresh start puts it at {:.0f}, {:.0f} to {:.0f}, {:.0f}", want.min.x, want.min.y,
                         want.max.x, want.max.y);
      if (path.starts_with("/Canvas/Main/Hud/")) {
        EXPECT_TRUE(box.min.x >= -kRounding && box.min.y >= -kRounding && box.max.x <= screen.x + kRounding &&
                    box.max.y <= screen.y + kRounding)
            << what << ": " << path << " runs off the screen";
      }
    }
    for (const auto& [path, box] : fresh) {
      if (!resized.contains(path)) ADD_FAILURE() << what << ": " << path << " has gone";
    }
  }
};

TEST_F(HeadsUpAfterResize, EveryWidgetOverTheGameLiesWhereAFreshStartPutsItInAndOutOfTheBrandCoinRoom) {
  ServerManager::LocalIp->iran = true;  // The edition that has the brand-coin room.
  StoreEveryCityHalfBuilt();

  for (int city = 0;; ++city) {
    for (const engine::Locale locale : {engine::Locale::en, engine::Locale::fa}) {
      world.Service<engine::Localization>().Select(locale);
      const std::string where = fmt::format("city {} in {}", city, EnumName(locale));
      // At each shape: a fresh start there, then the same game once the window has taken each other shape.
      std::map<const Shape*, Views> fresh;
      struct Resized {
        const Shape *from, *to;
        Views views;
      };
      std::vector<Resized> resized;
      for (const Shape& start : kShapes) {
        world.Service<engine::Screen>().Resize(start.width, start.height);
        Play();
        fresh[&start] = Look();
        for (const Shape& shape : kShapes) {
          if (&shape == &start) continue;
          world.Service<engine::Screen>().Resize(shape.width, shape.height);
          resized.push_back({&start, &shape, Look()});
        }
      }
      for (const auto& [from, to, views] : resized) {
        const Views& want = fresh[to];
        const std::string what = fmt::format("{}, at {} after {}", where, to->name, from->name);
        Compare(want.outside, views.outside, *to, what + ", out of the room");
        Compare(want.inRoom, views.inRoom, *to, what + ", in the room");
        Compare(want.backOutside, views.backOutside, *to, what + ", out of the room again");
      }
    }
    const auto& all = Locate<CityManager>()->CityInfos;
    ASSERT_LE(Count(all), kMostCities);
    if (city + 1 == Count(all)) break;
    GameDataLoader::SetActiveCityId(all[city + 1]->Id);
  }
}

// Buttons come and go as the game goes on (the next step's, the map's, the region-bound edition's features): each of
// the others stays in its column, and no column grows longer than seven buttons, so that it ends above the player. The
// English edition, which has fewer, keeps them all in one.
TEST_F(HeadsUpAfterResize, EachButtonKeepsItsColumnWhileAnotherComesOrGoes) {
  constexpr int kMostInAColumn = 7;
  for (const bool regionBound : {true, false}) {
    ServerManager::LocalIp->iran = regionBound;
    world.Service<engine::Localization>().Select(regionBound ? engine::Locale::fa : engine::Locale::en);
    for (const Shape& shape : {Shape{"9:20", 1080, 2400}, Shape{"10:16", 800, 1280}, Shape{"9:16", 540, 960}}) {
      world.Service<engine::Screen>().Resize(shape.width, shape.height);
      Play();
      const std::string where = fmt::format("{} edition at {}", regionBound ? "region-bound" : "English", shape.name);
      Object& menu = Find("/Canvas/Main/Hud/Menu");
      // What the edition never shows takes no place in it.
      std::vector<Object*> buttons;
      for (Object* button : menu.Children()) {
        if (!button->Get<engine::Rect>().IsAbsent()) buttons.push_back(button);
      }
      const auto columns = [&] {  // The middle of each shown button across the screen, by name.
        engine::UpdateLayout();
        std::map<std::string, float> across;
        for (Object* button : buttons) {
          if (button->IsActiveInScene()) across[button->name] = button->Get<engine::Rect>().PixelBox().Center().x;
        }
        return across;
      };

      for (Object* button : buttons) {
        const std::map<std::string, float> before = columns();
        button->SetActive(!button->IsActive());
        const std::map<std::string, float> after = columns();
        if (const char* shots = std::getenv("PELMORA_SHOTS"); shots && button->name == "Next Step") {
          engine::WritePng(world.Service<engine::Renderer>().TakePicture(),
                           fmt::format("{}/menu_without_next_step_{}_{}x{}.png", shots, regionBound ? "fa" : "en",
                                       shape.width, shape.height));
        }
        button->SetActive(!button->IsActive());
        for (const auto& [name, x] : after) {
          if (!before.contains(name)) continue;
          EXPECT_NEAR(x, before.at(name), 1) << where << ": " << name << " changes columns as " << button->name
                                             << (before.contains(button->name) ? " goes" : " comes");
        }
      }

      for (Object* button : buttons) button->SetActive(true);
      std::map<float, int> perColumn;
      for (const auto& [name, x] : columns()) ++perColumn[std::round(x)];
      for (const auto& [x, count] : perColumn) {
        EXPECT_LE(count, kMostInAColumn) << where << ": the column of every button at " << x;
      }
      if (!regionBound) {  // Of the features, it has none of the game server's.
        for (const char* feature : {"Missions", "Prizes", "Brand Powers"}) menu.Find(feature)->SetActive(false);
        perColumn.clear();
        for (const auto& [name, x] : columns()) ++perColumn[std::round(x)];
        EXPECT_EQ(perColumn.size(), 1) << where << ": its few buttons stand in more than one column";
      }
    }
  }
}

}  // namespace
}  // namespace pelmora
