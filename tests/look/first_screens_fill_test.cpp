#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "tests/look/covering.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using engine::Box;

constexpr float kRounding = 0.5f;

bool Covers(const Box& box, const Box& screen) {
  return box.min.x <= screen.min.x + kRounding && box.min.y <= screen.min.y + kRounding &&
         box.max.x >= screen.max.x - kRounding && box.max.y >= screen.max.y - kRounding;
}

struct FirstScreens : test::OnlineStage {
  /// Every picture laid over the whole screen leaves no band of it bare, whatever the picture's own shape.
  void CheckFullScreenPictures(const Shape& shape) {
    const Box screen{{0, 0}, {static_cast<float>(shape.width), static_cast<float>(shape.height)}};
    int pictures = 0;
    for (const auto& [rect, pixels] : engine::ShownWidgets()) {
      const auto* image = rect->Self().TryGet<engine::Image>();
      if (!image || !image->ShownSprite() || !Covers(rect->PixelBox(), screen)) continue;
      ++pictures;
      const Box drawn = image->PictureBox().Transformed(rect->LocalToPixels());
      EXPECT_TRUE(Covers(drawn, screen)) << shape.name << ": " << rect->Self().Path()
                                         << fmt::format(
                                                " is drawn at {:.0f}, {:.0f} to {:.0f}, {:.0f} on a screen of {} by {}",
                                                drawn.min.x, drawn.min.y, drawn.max.x, drawn.max.y, shape.width,
                                                shape.height);
    }
    EXPECT_GT(pictures, 0) << shape.name << ": no picture lies over the whole screen";
  }
};

// The splash picture behind the language dialog, as a newcomer sees it once the logo has gone. The terms and the
// loading bar come over the same picture.
TEST_F(FirstScreens, TheSplashPictureCoversEveryShapeOfScreen) {
  server.AnswerWith({.body = R"({"success": true, "errorCode": 0})"});  // The store asks for its catalogue.
  world.Service<engine::Scenes>().LoadNow("Splash Screen");
  for (int frame = 0; frame < 600 && !Find("/Language").IsActiveInScene(); ++frame) RunFrames(1);
  ASSERT_TRUE(Find("/Language").IsActiveInScene()) << "the language dialog did not come";
  for (const Shape& shape : kShapes) {
    world.Service<engine::Screen>().Resize(shape.width, shape.height);
    RunFrames(2);
    CheckFullScreenPictures(shape);
  }
}

}  // namespace
}  // namespace pelmora
