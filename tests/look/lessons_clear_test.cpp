#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>

#include "engine/data/actions.h"
#include "engine/motion/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/vector_image.h"
#include "framework/progress/game_data_loader.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/camera_manager.h"
#include "game/progression/building_skins/building_skin_dialog.h"
#include "game/progression/building_skins/building_skin_manager.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/level/level_up_dialog.h"
#include "game/progression/tutorial/first_tutorial_manager.h"
#include "game/progression/tutorial/tutorial_dialog.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/sellers/seller.h"
#include "game/simulation/storages/storage_controller.h"
#include "online/server/server_manager.h"
#include "tests/look/covering.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using engine::Box;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// How far from its place the player stands the second time a lesson is looked at, in world units.
constexpr float kNear = 2.5f;

/// Half the side of the pad that marks a place on the floor, in world units.
constexpr float kPadHalf = 0.85f;

/// Half the width of the guide line, in world units.
constexpr float kTrailHalf = 0.4f;

/// The shares of the way still to go at which a lesson is looked at while the player walks to its place.
constexpr float kWayLeft[] = {0.8f, 0.6f, 0.4f, 0.2f};

/// How near the camera's rig must stay to a lesson's place for its tour to be taken as resting there, in world units.
constexpr float kOnTheTour = 0.5f;

/// How much of the way to a place too far off to be seen with the player must lie clear, in world units.
constexpr float kTrailStart = 3;

constexpr Vec2 kDesign{540, 960};  ///< The screen that the interface is drawn for, in pixels.

/// Pixels from the screen's edge within which a place is taken as held only by chance, at the design size.
constexpr float kEdgeRoom = 24;

/// Pixels that a box may reach past the screen's edge or into another by rounding.
constexpr float kRounding = 0.5f;

/// A box in pixels from the bottom left of the screen.
std::string Print(const Box& box) {
  return fmt::format("[{:.0f}, {:.0f} to {:.0f}, {:.0f}]", box.min.x, box.min.y, box.max.x, box.max.y);
}

Box Nothing() { return {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())}; }

Box Including(Box box, Vec2 point) { return {glm::min(box.min, point), glm::max(box.max, point)}; }

Box Joined(const Box& one, const Box& other) { return {glm::min(one.min, other.min), glm::max(one.max, other.max)}; }

bool Overlap(const Box& one, const Box& other) { return !one.Grown(-kRounding).Within(other).IsEmpty(); }

Vec2 OnScreen(Vec3 point) { return Vec2(engine::Camera::Main().WorldToScreen(point)); }

/// The part of the screen that a model covers.
Box ScreenBoxOf(const Object& object) {
  const engine::Mat4& toWorld = object.WorldMatrix();
  Box box = Nothing();
  for (const engine::Vertex& vertex : object.Get<engine::Model>().shapes->Fine().vertices) {
    box = Including(box, OnScreen(Vec3(toWorld * engine::Vec4(vertex.position, 1))));
  }
  return box;
}

/// The part of the screen that the models below an object cover.
Box FigureBoxOf(const Object& object) {
  Box box = object.TryGet<engine::Model>() ? ScreenBoxOf(object) : Nothing();
  for (const Object* child : object.Children()) {
    if (child->IsActiveInScene()) box = Joined(box, FigureBoxOf(*child));
  }
  return box;
}

bool Inside(const Box& box, const Box& room) {
  return box.min.x >= room.min.x - kRounding && box.min.y >= room.min.y - kRounding &&
         box.max.x <= room.max.x + kRounding && box.max.y <= room.max.y + kRounding;
}

/// Where a square of the floor around a point is seen.
Box FloorAround(Vec3 place, float half) {
  Box box = Nothing();
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    box = Including(box, OnScreen(place + Vec3(corner.x, 0, corner.y) * half));
  }
  return box;
}

/// Where the text of a label is drawn, which may be far less than its rectangle.
Box InkOf(engine::Rect& rect, engine::Label& label) {
  const Box local = rect.LocalBox();
  const Vec2 extent = glm::min(label.Layout().extent, local.Size());
  return Box::Around(local.Center(), extent).Transformed(rect.LocalToPixels());
}

bool IsPainted(const Object& object) {
  return object.TryGet<engine::Image>() || object.TryGet<engine::Label>() || object.TryGet<engine::VectorImage>();
}

/// The screen as the player sees it at one moment of one lesson.
struct Sight {
  std::vector<std::pair<std::string, Box>> headsUp;  ///< What lies over the game, by path.
  std::vector<std::string> faults;

  /// Whether the view, moved across, could show all these boxes whole on the screen and clear of the heads-up display.
  bool CanHold(const std::vector<Box>& boxes, const Box& screen) const {
    constexpr int kTries = 48;  // Shifts tried across each way of the screen.
    const Vec2 size = screen.Size();
    const float edgeRoom = kEdgeRoom * std::min(size.x / kDesign.x, size.y / kDesign.y);
    for (int i = -kTries; i <= kTries; ++i) {
      for (int j = -kTries; j <= kTries; ++j) {
        const Vec2 shift = Vec2(i, j) * size / static_cast<float>(kTries);
        const bool clear = std::ranges::all_of(boxes, [&](const Box& box) {
          const Box moved = box.Moved(shift);
          return Inside(moved, screen.Grown(-edgeRoom)) &&
                 std::ranges::none_of(headsUp, [&](const auto& over) { return Overlap(moved, over.second); });
        });
        if (clear) return true;
      }
    }
    return false;
  }

  /// Reports what of the box lies under the heads-up display.
  void Clear(const std::string& what, const Box& box) {
    for (const auto& [path, over] : headsUp) {
      if (Overlap(box, over)) {
        faults.push_back(fmt::format("{} {} lies under {} {}", what, Print(box), path, Print(over)));
        return;
      }
    }
  }
};

/// Plays each city's tutorial from its start, at each shape of the screen, in English (the edition that needs no game
/// server) and in Persian (the region-bound one, whose heads-up display has the most buttons), and looks at each lesson
/// as it is shown and again once the player has come near its place.
struct LessonsClear : test::OnlineStage {
  std::vector<Object*> dialogs;
  std::string shots = std::getenv("PELMORA_SHOTS") ? std::getenv("PELMORA_SHOTS") : "";

  /// With PELMORA_SHOTS set to a folder, each look is kept there for a person to judge.
  void Shoot(std::string name) {
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == ' ' || c == ':'; }, '_');
    engine::WritePng(world.Service<engine::Renderer>().TakePicture(), fmt::format("{}/{}.png", shots, name));
  }

  /// A player new to the city: the first one's newcomer, or one who has finished the cities before it and has the
  /// buttons that they opened, as a player who comes there has.
  void Begin(const std::vector<int>& cities) {
    Load("[]");  // The game scene saves as it is left.
    for (const SaveManager::Key key :
         {SaveManager::GameData, SaveManager::PlayerPropertiesMain, SaveManager::ProvincesData,
          SaveManager::TutorialData, SaveManager::OccurrenceLocShowed, SaveManager::PlayerRating,
          SaveManager::PlayerSkinActivated, SaveManager::MissionsActivated, SaveManager::LimitedRewardActivated}) {
      SaveManager::RemoveKey(key);
    }
    if (cities.size() > 1) {
      std::string records, provinces;
      for (const int id : cities) {
        const bool before = id != cities.back();
        records += fmt::format(R"({}{{"id": {}, "mapCompleted": {}, "buildingCompletedCount": {}}})",
                               records.empty() ? "" : ",", id, before, before ? 999 : 0);
        provinces += fmt::format(R"({}{{"id": {}}})", provinces.empty() ? "" : ",", id);
      }
      Store(SaveManager::GameData, fmt::format(R"({{"activeCityId": {}, "mapData": [{}]}})", cities.back(), records));
      Store(SaveManager::ProvincesData, "[" + provinces + "]");
      for (const SaveManager::Key key :
           {SaveManager::PlayerSkinActivated, SaveManager::MissionsActivated, SaveManager::LimitedRewardActivated}) {
        SaveManager::Save(key, true);
      }
    }
    GameDataLoader::SetData();
    Play();
    server.AnswerWith({.body = R"({"success": true, "errorCode": 0})"});
    dialogs = TemplateDialogsIn(world.Root());
    WatchTours();
  }

  static FirstTutorialManager& Guide() { return *Locate<FirstTutorialManager>(); }
  static Player& Hero() { return *Locate<Player>(); }

  /// The camera has come to rest in its pose for play, and the heads-up display is back.
  bool Settled() { return Resting() && !Hero().forceTask && Find("/Canvas/Main").IsActiveInScene() && !DialogShows(); }

  /// The camera has not moved since the last frame that asked.
  bool Resting() {
    const engine::Camera& camera = engine::Camera::Main();
    const Vec3 now = camera.Self().Position();
    const float size = camera.size;
    const bool resting = glm::distance(now, lastEye) < 0.002f && std::abs(size - lastSize) < 0.0005f;
    lastEye = now;
    lastSize = size;
    return resting;
  }
  Vec3 lastEye{0};
  float lastSize = 0;

  /// Answers what comes up over the game as a newcomer does: rewards are taken, looks and the call to rate the game
  /// closed.
  void CloseWhatOpens() {
    if (Object& levelUp = Find("/Level Up/Dialog"); levelUp.IsActiveInScene()) {
      levelUp.Get<LevelUpDialog>().EarnRewards();
    }
    for (Object* dialog : dialogs) {
      const Object* close = dialog->IsActiveInScene() ? dialog->Find("Panel/Close") : nullptr;
      const engine::Actions* closes = close ? engine::ActionsOf(*close) : nullptr;
      if (closes && !dialog->IsWithin(Find("/Lessons"))) closes->Invoke();
    }
    const Ref<BuildingSkinDialog> looks = Locate<BuildingSkinManager>()->Dialog();
    if (looks->IsOpen()) looks->OnClickClose();
  }

  /// Whether a dialog other than a lesson's stands over the game, or is still fading away.
  bool DialogShows() {
    return std::ranges::any_of(
        dialogs, [&](Object* dialog) { return dialog->IsActiveInScene() && !dialog->IsWithin(Find("/Lessons")); });
  }

  /// Lets the view come to rest with the heads-up display back, and fails if it has not within ten seconds.
  void Settle(const std::string& what) {
    int resting = 0;
    for (int frame = 0; frame < 600 && resting < 3; ++frame) {
      CloseWhatOpens();
      RunFrames(1);
      resting = Settled() ? resting + 1 : 0;
    }
    if (resting < 3) ADD_FAILURE() << what << ": the view did not come to rest within ten seconds";
  }

  /// Lets what the game does between lessons happen as a newcomer lets it: tours, cut scenes, rewards, looks offered,
  /// the call to rate the game; and reads the lessons that are dialogs.
  /// A tour is under way, and whether it has come to the place of the lesson shown and been looked at there.
  struct Tour : engine::Tracked {
    bool flying = false, atThePlace = false, lookedAt = false;
    Vec3 rig{0};    ///< Where the camera's rig was at the last frame: a tour rests where it stays.
    int looks = 0;  ///< Tours looked at where they rest, in the whole test.
  } tour;

  void WatchTours() {
    CameraManager& camera = *Locate<CameraManager>();
    camera.OnStartTask.Add(&tour, [this] {
      tour.flying = true;
      tour.atThePlace = tour.lookedAt = false;
    });
    camera.OnEndTask.Add(&tour, [this] { tour.flying = false; });
  }

  void AwaitLesson(const std::string& where) {
    FirstTutorialManager& guide = Guide();
    for (int frame = 0; frame < 60 * 90; ++frame) {
      if (guide.TutorialDone()) return;
      CloseWhatOpens();
      const TutorialInfo* step = guide.CurrentStep();
      const Object& arrow = Find("/Managers/Tutorial/World Arrow");
      const std::string lesson =
          fmt::format("{}, lesson {} \"{}\"", where, guide.TutorialIndex(), step->localizedString2.Text());
      // A tour that comes to the place of the lesson shown must be seen resting there before it turns back.
      const bool wasFlying = tour.flying;
      const Vec3 rig = Locate<CameraManager>()->Self().Position();
      const bool atThePlace = tour.flying && guide.TutorialActive() && arrow.IsActiveInScene() &&
                              glm::distance(rig, arrow.Position()) < kOnTheTour && rig == tour.rig &&
                              glm::distance(rig, Hero().Self().Position()) > kOnTheTour;
      tour.rig = rig;
      tour.atThePlace = tour.atThePlace || atThePlace;
      if (guide.TutorialActive() && step->tutorialType == TutorialType::TutorialDialog) {
        if (step->tutorialDialog->IsOpen()) step->tutorialDialog->OnClickCloseDialog();
      } else if (guide.TutorialActive() && Resting() && Find("/Canvas/Main").IsActiveInScene() && !DialogShows()) {
        if (!Hero().forceTask) return;
        if (atThePlace && !tour.lookedAt) {
          tour.lookedAt = true;
          ++tour.looks;
          for (const std::string& fault : TourFaults()) {
            ADD_FAILURE() << lesson << ", while the tour shows its place: " << fault;
          }
        }
      }
      RunFrames(1);
      if (wasFlying && !tour.flying && tour.atThePlace && !tour.lookedAt) {
        ADD_FAILURE() << lesson << ": the tour came to its place and turned back before the view rested there";
      }
    }
    FAIL() << "the lesson after step " << guide.TutorialIndex() << " did not come";
  }

  /// Sells water at the counter for a while, so that customers go on to the machines and pay there.
  void Serve() {
    Object& city = world.Root().FindBelow<CityController>()->Self();
    for (const auto& [place, seconds] :
         {std::pair{"Water/Storage/Zone", 2.0}, {"Counter/Storage/Zone", 1.0}, {"Counter/Work Place/Zone", 5.0}}) {
      Hero().GoTo(city.Find(place)->Position());
      RunSeconds(seconds);
    }
  }

  /// Does what the lesson asks, as a player would: stands on its place, with what it takes.
  void Follow() {
    FirstTutorialManager& guide = Guide();
    const TutorialInfo& step = *guide.CurrentStep();
    const int index = guide.TutorialIndex();
    switch (step.tutorialType) {
      case TutorialType::MoneyPlace:
        for (int round = 0; round < 20 && step.moneyPlaceController->MoneyCount == 0; ++round) Serve();
        Hero().GoTo(step.moneyPlaceController->Self().Position());
        break;
      case TutorialType::PurchasePlace:
        for (int round = 0; round < 20 && !step.buildingPlace->Self().IsActiveInScene(); ++round) Serve();
        Earn(static_cast<int>(step.buildingPlace->Remaining()));
        Hero().GoTo(step.buildingPlace->Self().Position());
        break;
      case TutorialType::TransferItem: {
        Object& storage = step.storageController->Self();
        const Object* zone = storage.Find("Zone");
        Hero().GoTo((zone ? *zone : storage).Position());
        break;
      }
      case TutorialType::Seller:
        Hero().GoTo(step.place ? step.place->Position() : step.seller->Self().Position());
        break;
      case TutorialType::TutorialDialog: break;
    }
    for (int frame = 0; frame < 60 * 60 && guide.TutorialIndex() == index; ++frame) RunFrames(1);
    ASSERT_NE(guide.TutorialIndex(), index) << "step " << index << " did not end";
  }

  /// Whatever a player should see while the camera's tour rests at the lesson's place, before the lesson lets the
  /// player walk there: the player, where it is on the screen, and the pointer, clear of the heads-up display.
  std::vector<std::string> TourFaults() {
    const Box screen{{0, 0}, world.Service<engine::Screen>().Size()};
    Sight sight{HeadsUp(), {}};
    const Box figure = FigureBoxOf(*Hero().StickMan);
    if (Overlap(figure, screen)) sight.Clear("the player", figure);
    sight.Clear("the pointer", PointerBox());
    return sight.faults;
  }

  /// What lies over the game: the heads-up display's buttons, counters and panel, and the buttons pinned over the
  /// world.
  static std::vector<std::pair<std::string, Box>> HeadsUp() {
    std::vector<std::pair<std::string, Box>> found;
    for (const auto& [rect, pixels] : engine::ShownWidgets()) {
      Object& object = rect->Self();
      const std::string path = object.Path();
      if (object.FindAbove<engine::WorldCanvas>() || !IsPainted(object) || !path.starts_with("/Canvas/") ||
          path.starts_with("/Canvas/Main/Joystick") || path.starts_with("/Canvas/Main/Arrows")) {
        continue;
      }
      found.emplace_back(path, pixels);
    }
    return found;
  }

  /// Where the pointer is seen over the whole of its bob.
  Box PointerBox() {
    Object& arrow = Find("/Managers/Tutorial/World Arrow/Bob");
    auto& bob = arrow.Get<engine::ClipPlayer>();
    Box box = Nothing();
    for (int share = 0; share < 8; ++share) {
      bob.Sample(bob.Length() * static_cast<float>(share) / 8);
      box = Joined(box, ScreenBoxOf(*arrow.Find("Look")));
    }
    return box;
  }

  /// Whatever a player should see at this moment of the lesson and does not.
  std::vector<std::string> Look() {
    const TutorialInfo& step = *Guide().CurrentStep();
    const Box screen{{0, 0}, world.Service<engine::Screen>().Size()};
    Sight sight{HeadsUp(), {}};

    // The pointer, the pad and what it costs, and the way there while the place is on the screen.
    Object& arrow = Find("/Managers/Tutorial/World Arrow");
    const Vec3 spot = arrow.Position();
    Box pad = FloorAround(spot, kPadHalf);
    std::vector<Box> price;
    if (step.tutorialType == TutorialType::PurchasePlace) {
      Object& spot = step.buildingPlace->Self();
      pad = spot.Find("Floor")->Get<engine::Rect>().PixelBox();
      for (const char* part : {"Price/Offer", "Price/Cost"})
        price.push_back(spot.Find(part)->Get<engine::Rect>().PixelBox());
    }
    const Box pointer = PointerBox();
    const Box figure = FigureBoxOf(*Hero().StickMan);  // With what it carries.
    sight.Clear("the player", figure);
    if (!Inside(figure, screen))
      sight.faults.push_back(fmt::format("the player {} is cut at the screen's edge", Print(figure)));
    sight.Clear("the pointer", pointer);
    sight.Clear("the pad", pad);

    // A place that the view can hold together with the player, both clear of the heads-up display, is seen whole,
    // with its price. Only one farther off may lie beyond the edge, with the start of the way to it clear. Those are
    // the bins and the first coin miners of each city: met where the lesson before them ends, they lie some 10 m
    // away across the screen, more than it holds beside the player once the heads-up display is clear, until the
    // player has walked part of the way. A price is read whole or not at all.
    Box place = Joined(pad, pointer);
    for (const Box& part : price) place = Joined(place, part);
    std::vector<Box> parts = price;
    parts.insert(parts.end(), {pad, pointer, figure});
    const bool farOff = !sight.CanHold(parts, screen);
    if (!farOff && !Inside(place, screen)) {
      sight.faults.push_back(fmt::format(
          "the place {} is not seen whole, though the view could hold it clear with the player", Print(place)));
    }
    for (const Box& part : price) {
      if (Overlap(part, screen) && !Inside(part, screen)) {
        sight.faults.push_back(fmt::format("the price {} is cut at the screen's edge", Print(part)));
      }
      sight.Clear("the price", part);
      if (Overlap(pointer, part)) {
        sight.faults.push_back(fmt::format("the pointer {} hides the price {}", Print(pointer), Print(part)));
      }
    }
    const Vec2 tip((pointer.min.x + pointer.max.x) / 2, pointer.min.y);
    if (!pad.Contains(tip)) {
      sight.faults.push_back(fmt::format("the pointer {} does not stand on its pad {}", Print(pointer), Print(pad)));
    }
    {
      // The whole way as far as it is seen; to a place far off, its start.
      const Vec3 from = Hero().Self().Position();
      const float pixelsPerUnit = screen.max.y / (2 * engine::Camera::Main().HalfExtent().y);
      const float length = glm::distance(from, spot);
      const float seen = farOff ? std::min(length, kTrailStart) : length;
      const int samples = 1 + static_cast<int>(seen / kTrailHalf);
      for (int i = 0; i <= samples; ++i) {
        const Vec3 point = glm::mix(from, spot, seen / length * static_cast<float>(i) / samples);
        const Box around = Box::Around(OnScreen(point), Vec2(2 * kTrailHalf * pixelsPerUnit));
        if (!Overlap(around, screen)) continue;
        const size_t before = sight.faults.size();
        sight.Clear("the way to it", around);
        if (sight.faults.size() > before) break;
      }
    }

    // The note says it whole.
    auto& note = Find<engine::Label>("/Canvas/Main/Hud/Tutorial/Text");
    if (note.Self().IsActiveInScene() && note.Layout().isClipped) {
      sight.faults.push_back(fmt::format("the note \"{}\" is clipped", note.Text()));
    }

    // Nor does one part of the heads-up display lie over another: the lesson's note and the buttons, say, or a button
    // pinned over the world and the note.
    const auto partOf = [](const std::string& path) {  // Such as /Canvas/Main/Hud/Menu or /Canvas/Counters/Gems.
      size_t end = 0;
      const int depth = path.starts_with("/Canvas/Main/Hud/") ? 4 : 3;
      for (int part = 0; part < depth && end != std::string::npos; ++part) end = path.find('/', end + 1);
      return path.substr(0, end);
    };
    std::set<std::string> overlaps;
    for (const auto& [path, box] : sight.headsUp) {
      for (const auto& [other, otherBox] : sight.headsUp) {
        if (partOf(path) < partOf(other) && Overlap(box, otherBox) &&
            overlaps.insert(partOf(path) + " and " + partOf(other)).second) {
          sight.faults.push_back(
              fmt::format("{} {} and {} {} lie over each other", path, Print(box), other, Print(otherBox)));
        }
      }
    }

    // The counts of the counters, and every label that faces the camera from a place on the screen, seen whole.
    for (const auto& [rect, pixels] : engine::ShownWidgets()) {
      Object& object = rect->Self();
      auto* canvas = object.FindAbove<engine::WorldCanvas>();
      auto* label = object.TryGet<engine::Label>();
      if (!canvas || !label || label->Text().empty()) continue;
      const std::string what = fmt::format("{} \"{}\"", object.Path(), label->Text());
      if (object.FindAbove<Seller>()) sight.Clear(what, InkOf(*rect, *label));
      const Box whole = canvas->Self().Get<engine::Rect>().PixelBox();
      if (canvas->facing && screen.Contains(OnScreen(canvas->Self().Position())) &&
          (whole.min.x < -kRounding || whole.min.y < -kRounding || whole.max.x > screen.max.x + kRounding ||
           whole.max.y > screen.max.y + kRounding)) {
        sight.faults.push_back(fmt::format("{} {} is cut at the screen's edge", what, Print(whole)));
      }
    }
    return sight.faults;
  }

  /// Looks at the lesson as it is shown, on the way to its place, and again from near it.
  void LookAtLesson(const std::string& where) {
    const std::string lesson = fmt::format("{}, lesson {} \"{}\"", where, Guide().TutorialIndex(),
                                           Guide().CurrentStep()->localizedString2.Text());
    Settle(lesson + ", as it is shown");
    for (const std::string& fault : Look()) ADD_FAILURE() << lesson << ", as it is shown: " << fault;
    if (!shots.empty()) Shoot(fmt::format("{}_{:02}", where, Guide().TutorialIndex()));

    Object& arrow = Find("/Managers/Tutorial/World Arrow");
    const Vec3 from = Hero().Self().Position(), place = arrow.Position();
    const float away = glm::distance(from, place);
    if (!arrow.IsActiveInScene() || away <= kNear) return;
    for (const float left : kWayLeft) {
      if (left * away <= kNear) continue;
      Hero().GoTo(glm::mix(place, from, left));
      Settle(fmt::format("{}, {} m from its place", lesson, std::lround(left * away)));
      for (const std::string& fault : Look()) {
        ADD_FAILURE() << lesson << ", " << std::lround(left * away) << " m from its place: " << fault;
      }
    }
    Hero().GoTo(glm::mix(place, from, kNear / away));
    Settle(lesson + ", near its place");
    for (const std::string& fault : Look()) ADD_FAILURE() << lesson << ", near its place: " << fault;
    if (!shots.empty()) Shoot(fmt::format("{}_{:02}_near", where, Guide().TutorialIndex()));
    Hero().GoTo(from);
  }
};

TEST_F(LessonsClear, WhatEachLessonPointsAtAndTheCountersCountsLieClearOfTheHeadsUpDisplay) {
  std::vector<int> cities;  // The cities played so far, the first of which the game opens by itself.
  Play();
  std::vector<int> all;
  for (const auto& info : Locate<CityManager>()->CityInfos) all.push_back(info->Id);
  for (const int id : all) {
    cities.push_back(id);
    for (const engine::Locale locale : {engine::Locale::en, engine::Locale::fa}) {
      world.Service<engine::Localization>().Select(locale);
      ServerManager::LocalIp->iran = locale == engine::Locale::fa;
      for (const Shape& shape : kShapes) {
        world.Service<engine::Screen>().Resize(shape.width, shape.height);
        Begin(cities);
        const std::string where = fmt::format("city {} in {} at {}", cities.size() - 1, EnumName(locale), shape.name);
        while (true) {
          AwaitLesson(where);
          if (HasFatalFailure()) return;
          if (Guide().TutorialDone()) break;
          LookAtLesson(where);
          Follow();
          if (HasFatalFailure()) return;
        }
      }
    }
  }
  EXPECT_GT(tour.looks, 0) << "no tour was seen resting at a lesson's place";
}

}  // namespace
}  // namespace pelmora
