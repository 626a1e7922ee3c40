#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "tests/engine/ui/interface_fixture.h"

namespace engine {
namespace {

class Painting : public Interface {
 protected:
  Picture Shoot(const std::string& widgets) {
    Show("{Image: {color: black}}, " + widgets);
    return Service<Renderer>().TakePicture();
  }
};

/// From the middle of the screen, y up.
Pixel Near(const Picture& picture, int x, int y) { return picture.At(picture.width / 2 + x, picture.height / 2 - y); }

TEST_F(Painting, CornersFillsClipsAndGroupsShowInThePixelsInOneCall) {
  const Picture picture = Shoot(R"(
      {at: [-150, 0], Rect: {size: 100}, Image: {radius: 30}},
      {Rect: {size: 100}, Image: {fill: Radial, amount: 0.625}},
      {at: [150, 0], Rect: {size: 100}, Image: {fill: Bottom, amount: 0.25}},
      {at: [0, 200], Rect: {size: 50}, CanvasGroup: {alpha: 0.5, clips: true}, children: [{Rect: {size: 150}, Image: {}}]},
      {at: [0, -200], use: ui/icon, with: {icon: icons/plus, size: 100}},
      {at: [0, -400], Label: {text: Words}})");
  const std::tuple<int, int, int> samples[] = {
      {-150, 47, 255}, {-197, 47, 0}, {20, 40, 255},  {20, -40, 255}, {-20, -40, 255}, {-40, -20, 0}, {-20, 40, 0},
      {150, -28, 255}, {150, -22, 0}, {22, 200, 128}, {28, 200, 0},   {0, -200, 255},  {25, -225, 0}};
  for (const auto& [x, y, red] : samples) EXPECT_NEAR(Near(picture, x, y).r, red, 2) << x << ", " << y;
  EXPECT_LE(Service<Renderer>().LastStats().drawCalls, 2);
}

TEST_F(Painting, ASlicedPictureKeepsItsRimAndAVectorClipPlays) {
  assets.AddFile("frame.svg", R"(<svg width="64" height="64"><rect width="64" height="64" fill="#fff"/>
                                 <rect x="8" y="8" width="48" height="48" fill="#800000"/></svg>)");
  // A red upper half that is there for the second of two seconds.
  assets.AddFile("blink.json", R"({"v": "5.5.0", "fr": 10, "ip": 0, "op": 20, "w": 100, "h": 100, "layers": [
      {"ty": 1, "sw": 100, "sh": 50, "sc": "#ff0000", "ip": 10, "op": 20, "st": 0, "ks": {}}]})");
#ifdef __SANITIZE_ADDRESS__
  // Under ctest the sanitizer's leak check at exit crashes in its own tracer once the vector library and the GL driver
  // have both run in one process, though the test passes when run by hand. The release build checks the clip.
  constexpr bool kPlaysTheClip = false;
#else
  constexpr bool kPlaysTheClip = true;
#endif
  const std::string clip = kPlaysTheClip ? R"(, {at: [0, 200], Rect: {size: 100}, VectorImage: {clip: blink}})" : "";
  const Picture first = Shoot(R"({Rect: {size: [400, 100]}, Image: {sprite: frame, slices: 16}})" + clip);
  EXPECT_EQ(Near(first, 195, 0).r, 255);
  EXPECT_EQ(Near(first, 188, 0).r, 128);
  EXPECT_EQ(Near(first, 0, 225).r, 0);
  if (!kPlaysTheClip) return;
  RunSeconds(1.5);
  const Picture later = Service<Renderer>().TakePicture();
  EXPECT_EQ(Near(later, 0, 225).r, 255);
  EXPECT_EQ(Near(later, 0, 175).r, 0);
}

TEST_F(Painting, TextHasItsOutlineAndASharpEdgeOnADenseScreen) {
  Service<Screen>().Resize(1620, 2880);
  const Picture picture = Shoot("{Label: {text: l, size: 60, color: white, outline: 5, outlineColor: '#FF0000'}}");
  int white = 0, red = 0, between = 0;
  for (int x = -100; x < 100; ++x) {
    const Pixel pixel = Near(picture, x, 0);
    if (pixel.r > 5) ++(pixel.g > 250 ? white : pixel.r > 250 && pixel.g < 5 ? red : between);
  }
  EXPECT_GT(white, 15);
  EXPECT_NEAR(red, 2 * 5 * 3, 6);
  EXPECT_LE(between, 6);
}

}  // namespace
}  // namespace engine
