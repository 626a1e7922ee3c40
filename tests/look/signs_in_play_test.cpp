#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "framework/vocabulary.h"
#include "tests/look/covering.h"
#include "tests/support/folders.h"
#include "tools/drive/driver.h"

namespace pelmora {
namespace {

using engine::Box;
using engine::Object;
using engine::Vec2;

/// The edition and the screen that a player plays on.
struct Play {
  const char* locale;
  Shape shape;
};

void PrintTo(const Play& play, std::ostream* out) { *out << play.locale << " at " << play.shape.name; }

/// Of play after the first city is complete, in which signs and bubbles go on coming.
constexpr double kPlayOn = 300;

/// Pictures taken of each kind of sign, when asked for, and how near a panel or the edge it must be for one, in
/// design pixels.
constexpr int kShotsEach = 2;
constexpr float kNear = 24;

/// Faults told of each kind of sign: the first show where; the rest are counted.
constexpr int kToldEach = 2;

/// A new player of either edition who builds the whole first city as a sensible player does and plays on, while every
/// second each sign that must be read and is seen on the screen is looked at as the player sees it.
class SignsInPlay : public testing::TestWithParam<Play>, public engine::Tracked {
 protected:
  SignsInPlay()
      : driver({.width = GetParam().shape.width,
                .height = GetParam().shape.height,
                .device = {.dataDir = folder.Path()}}) {
    driver.OnFrameEnd.Add(this, &SignsInPlay::OnFrame);
  }

  void Do(const std::string& line) {
    const platform::Json answer = driver.Execute(line);
    ASSERT_EQ(*answer.Find("ok"), platform::Json(true)) << line << ": " << answer.Text();
  }

  void OnFrame() {
    const double second = std::floor(Time().Now());
    if (second == lastLook) return;
    lastLook = second;
    Look();
  }

  /// Each sign that is seen, but for what has faded out or shrunk to nothing, is whole on the screen and under no
  /// button or counter.
  void Look() {
    const std::vector<engine::ShownWidget> shown = engine::ShownWidgets();
    std::vector<std::pair<std::string, Box>> panels;
    for (const engine::ShownWidget& each : shown) {
      Object& sign = each.rect->Self();
      if (!MustBeRead(sign)) continue;
      if (panels.empty()) panels = ButtonsAndCounters();
      ++seen[KindOf(sign)];
      const std::string fault = WhatSpoils(sign, shown, panels);
      if (!shots.empty() && fault.empty() && IsNearPanelOrEdge(sign, panels) && ++shot[KindOf(sign)] <= kShotsEach) {
        std::string name = fmt::format("{}_{}x{}_{:.0f}_{}", GetParam().locale, GetParam().shape.width,
                                       GetParam().shape.height, Time().Now(), sign.Parent()->name);
        std::ranges::replace(name, ' ', '_');
        driver.Execute(fmt::format("shot {}/signs_in_play_{}.png", shots, name));
      }
      if (fault.empty()) continue;
      if (++faults[KindOf(sign)] <= kToldEach) {
        ADD_FAILURE() << fmt::format("at {:.0f} s: {} ", Time().Now(), sign.Path()) << fault;
      }
    }
  }

  /// Where a sign is worth a picture: beside a panel or the screen's edge, where it has been held clear of them.
  static bool IsNearPanelOrEdge(Object& sign, const std::vector<std::pair<std::string, Box>>& panels) {
    const Box near = sign.Get<engine::Rect>().PixelBox().Grown(kNear * engine::Canvas::PixelsPerDesignPixel());
    const Box screen{{0, 0}, engine::Service<engine::Screen>().Size()};
    return near.Within(screen) != near ||
           std::ranges::any_of(panels, [&](const auto& panel) { return !near.Within(panel.second).IsEmpty(); });
  }

  static std::string KindOf(const Object& sign) {
    const std::string path = sign.Path();
    for (const char* end : kMustBeRead) {
      if (path.ends_with(end)) return end;
    }
    return path;
  }

  test::TemporaryFolder folder;
  drive::Driver driver;
  double lastLook = -1;
  /// Where to write pictures of signs beside the panels or the edge, when asked.
  std::string shots = std::getenv("PELMORA_SHOTS") ? std::getenv("PELMORA_SHOTS") : "";
  std::map<std::string, int> shot;          ///< Pictures of each kind of sign.
  std::map<std::string, int> seen, faults;  ///< Looks at each kind of sign, and those that found it spoilt.
};

TEST_P(SignsInPlay, EverySignOnTheScreenStandsWholeAndClearOfTheButtonsAndCounters) {
  Do(fmt::format("enter {}", GetParam().locale));
  Do("autoplay 3600");
  Do("expect cityCompleted == true");
  Do(fmt::format("autoplay {}", kPlayOn));
  // A look that never saw a kind of sign would prove nothing of it. Only the region-bound edition has the kiosk.
  for (const char* kind : kMustBeRead) {
    if (std::string_view(kind) == "/Kiosk/Display" && std::string_view(GetParam().locale) == "en") continue;
    EXPECT_GT(seen[kind], 0) << kind << " was never seen";
  }
  for (const auto& [kind, count] : faults) ADD_FAILURE() << count << " looks found " << kind << " spoilt";
}

constexpr Play kPlays[] = {
    {"en", {"9:16", 540, 960}}, {"en", {"9:20", 1080, 2400}}, {"en", {"10:16", 800, 1280}},
    {"fa", {"9:16", 540, 960}}, {"fa", {"9:20", 1080, 2400}}, {"fa", {"10:16", 800, 1280}},
};

INSTANTIATE_TEST_SUITE_P(, SignsInPlay, testing::ValuesIn(kPlays), [](const auto& info) {
  return fmt::format("{}_{}x{}", info.param.locale, info.param.shape.width, info.param.shape.height);
});

}  // namespace
}  // namespace pelmora
