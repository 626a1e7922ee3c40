/*
 * Loads small scenes from text, draws them into a picture of 100 by 100 pixels and checks single
 * pixels, draw counts or errors. Show puts a camera above the scene, loads it and draws. At then
 * reads the last picture by ground position, so a test that changes an object must call Draw
 * before it looks again. Shapes with glow keep their plain colour without a light, which gives
 * exact colours to compare with. A few tests need no picture and check the camera, meshes, loading
 * or clips directly.
 */
#include "engine/render/renderer.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/types.h"
#include "engine/render/vector_clip.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

constexpr Pixel kRedDot{255, 0, 0, 255}, kGreenDot{0, 255, 0, 255}, kBlueDot{0, 0, 255, 255}, kBlackDot{0, 0, 0, 255};

// Adds up the differences of red, green and blue and allows 12 in all, so 4 off in each channel
// still passes. Alpha is not compared. The unary plus prints a channel as a number, not as a
// character.
MATCHER_P(IsAbout, wanted, "") {
  *result_listener << "it is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 12;
}

/// Looks straight down on ten by ten units of ground, with +z up the picture.
class Drawing : public testing::Test, public test::Stage {
 protected:
  Drawing() {
    // The types must be known before Load meets their names in a scene.
    AddRenderTypes(types);
    world.Service<Screen>().Resize(100, 100);
    assets.AddFile("halves.svg", R"(<svg width="8" height="8"><rect width="4" height="8" fill="#f00"/>
                                    <rect x="4" width="4" height="8" fill="#00f"/></svg>)");
  }

  void Show(const std::string& objects) {
    Load("- {name: Camera, at: [0, 10, 0], turn: [90, 0, 0], Camera: {background: black}}\n" + objects);
    Draw();
  }
  void Draw() { picture = world.Service<Renderer>().TakePicture(); }
  const DrawStats& Stats() { return world.Service<Renderer>().LastStats(); }
  // Ten pixels make a unit and rows count downwards, so (-2, 3) reads pixel (30, 20). x must be at
  // least -5 and below 5, z above -5 and at most 5.
  Pixel At(float x, float z) const { return picture.At(static_cast<int>(50 + x * 10), static_cast<int>(50 - z * 10)); }

  Picture picture;
};

TEST_F(Drawing, ACameraConvertsPointsWithoutAPicture) {
  world.Service<Screen>().Resize(540, 960);
  Load("- {name: Camera, at: [1, 9, 2], turn: [46, 45, 0], Camera: {size: 8}}");
  const Camera& camera = Camera::Main();
  const Object& eye = camera.Self();
  // Size is half the height of the view, so half the width is 8 * 540 / 960 = 4.5. This point lies
  // in the top right corner at depth 3.
  const Vec3 topRight = eye.Position() + eye.Up() * 8.0f + eye.Right() * 4.5f + eye.Forward() * 3.0f;
  EXPECT_LT(glm::distance(camera.WorldToScreen(topRight), Vec3(540, 960, 3)), 0.01f);
  EXPECT_LT(glm::distance(camera.ViewportToWorld({1, 1, 3}), topRight), 0.001f);
  EXPECT_LT(glm::distance(camera.ScreenToGround(camera.WorldToScreen({7, 0, 5})), Vec3(7, 0, 5)), 0.001f);
  // The conversions must not have brought a renderer to life.
  EXPECT_EQ(world.TryService<Renderer>(), nullptr);

  Find("/Camera").SetActive(false);
  EXPECT_ANY_THROW(Camera::Main());
}

TEST_F(Drawing, EverySolidIsClosedAndFacesOutwards) {
  // Volumes worked out by hand. The ring is 2 * pi * pi * 2 * 0.5 * 0.5 = 9.87, the rod a cylinder
  // of 1.57 with two half balls of 0.52 together. The mirrored group counts 2 twice, which fails
  // if the mirrored half is left inside out.
  const std::pair<const char*, float> volumes[] = {
      {"box: [1, 2, 3], round: 0", 6},
      {"box: [1, 2, 3], round: 0.1", 5.95f},
      {"sphere: 1", 4.19f},
      {"dome: 1", 2.09f},
      {"cylinder: [1, 2]", 6.28f},
      {"cylinder: [1, 3], top: 0, round: 0", 3.14f},
      {"rod: 0.5, through: [[0, 0, 0], [0, -2, 0]]", 2.09f},
      {"ring: [2, 0.5]", 9.87f},
      {"lathe: [[0, 0], [1, 0], [1, 1], [0, 1]]", 3.14f},
      {"prism: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], height: 1", 3},
      {"group: [{box: 1, round: 0, at: [2, 0, 0]}], scale: [1, 2, 1], mirror: true", 4},
  };
  for (const auto& [shape, wanted] : volumes) {
    SCOPED_TRACE(shape);
    Load(std::string("- {name: It, Model: {shapes: [{at: [3, 2, 1], ") + shape + "}]}}");
    const Mesh& mesh = Find<Model>("/It").shapes->Fine();
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                   &c = mesh.vertices[mesh.indices[i + 2]];
      const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
      // Sums the signed volumes of the tetrahedra between the origin and the triangles. The total
      // is the solid's volume only if the surface is closed, and it is positive if the triangles
      // face outwards. The shapes stand away from the origin so that a hole shows up in the sum.
      volume += glm::dot(a.position, area) / 6;
      // The normals must agree with the winding. A triangle without area fails too.
      ASSERT_GT(glm::dot(area, a.normal + b.normal + c.normal), 0);
    }
    EXPECT_NEAR(volume, wanted, wanted * 0.05f);
  }
}

TEST_F(Drawing, BadDataStopsTheLoadAndSaysTheMend) {
  // A group that names its own file, which would load without end if nobody noticed the loop.
  assets.AddFile("knot.yaml", "- {group: knot}");
  const std::pair<const char*, const char*> cases[] = {
      {"Model: {shapes: [{box: 1, sphere: 1}]}", "exactly one"},
      {"Model: {shapes: [{cylinder: [1, 0]}]}", "above 0"},
      {"Model: {shapes: [{rod: 1}]}", "through"},
      {"Model: {shapes: [{box: 1, paint: 5}]}", "1 to 4"},
      {"Model: {shapes: knot}", "contains itself"},
      {"SpriteRenderer: {sprite: nowhere}", "no picture 'nowhere'"},
      {"Camera: {size: 0}", "above 0"},
  };
  for (const auto& [component, words] : cases) {
    EXPECT_THAT([&] { Load(std::string("- {") + component + "}"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(words)));
  }
}

TEST_F(Drawing, CopiesKeepTheirOwnColoursInOneCallWhetherFewOrMany) {
  // Runs the same scene with few and many copies, as both must end up in one draw call.
  for (const int copies : {3, 300}) {
    SCOPED_TRACE(copies);
    assets.AddFile("ball.yaml", "- {sphere: 0.5, paint: 2, glow: 1}");
    // The ball uses the second paint. Twin borrows Red's, and Green's comes from multiplying
    // #00FFFF by the tint #FFFF00. Far is out of view and Off is inactive, so neither may count.
    std::string objects = R"(
- {name: Red, at: [-2, 0, 3], Model: {shapes: ball, paints: [white, "#FF0000"]}}
- {name: Twin, at: [0, 0, 3], Model: {shapes: ball, like: Red}}
- {name: Green, at: [2, 0, 3], Model: {shapes: ball, material: {paints: [white, "#00FFFF"]}, tint: "#FFFF00"}}
- {name: Far, at: [20, 0, 0], Model: {shapes: ball}}
- {name: Off, active: false, Model: {shapes: ball}}
)";
    // Three balls are in view already, so this brings their number up to `copies`.
    for (int i = 3; i < copies; ++i) objects += "- {at: [0, 0, -3], Model: {shapes: ball}}\n";
    Show(objects);
    EXPECT_THAT(At(-2, 3), IsAbout(kRedDot));
    EXPECT_THAT(At(0, 3), IsAbout(kRedDot));
    EXPECT_THAT(At(2, 3), IsAbout(kGreenDot));
    EXPECT_THAT(At(0, 0), IsAbout(kBlackDot));
    EXPECT_EQ(Stats().drawCalls, 1);
    EXPECT_EQ(Stats().triangles, copies * std::ssize(Find<Model>("/Red").shapes->Fine().indices) / 3);
  }
}

TEST_F(Drawing, TheSunCastsAShadowAndEdgesAreSmoothed) {
  Show(R"(
- {turn: [45, 90, 0], Light: {sun: "#808080", sky: "#606060"}}
- {Model: {shapes: [{plane: 20}]}}
- {name: Slab, at: [-2, 2, 0], turn: 20, Model: {shapes: [{box: [1, 0.1, 3], round: 0, color: black, glow: 1}]}}
)");
  // The light falls at 45 degrees towards +x, so the slab 2 units up at x = -2 shades the origin.
  // The sky alone is left there: 0x60 = 96.
  EXPECT_THAT(At(0, 0), IsAbout(Pixel{96, 96, 96}));
  // In the open the sun adds 128 * cos 45 = 90 to the sky's 96.
  EXPECT_THAT(At(3, 0), IsAbout(Pixel{186, 186, 186}));
  // Counts pixels between the black slab and the ground around it. Shadow edges lie between 96 and
  // 186 and do not count.
  const auto isBlend = [](Pixel pixel) { return pixel.r > 20 && pixel.r < 70; };
  EXPECT_GT(std::ranges::count_if(picture.pixels, isBlend), 5);

  Find<Model>("/Slab").shadow = false;
  Draw();
  EXPECT_THAT(At(0, 0), IsAbout(At(3, 0)));
}

TEST_F(Drawing, ATintLendsTheSunItsColoursWhileItIsOn) {
  Show(R"(
- {name: Sun, turn: [90, 0, 0], Light: {sun: black, sky: "#808080", shadows: false}}
- {name: Dusk, LightTint: {light: /Sun, sun: black, sky: "#C04000", ground: black}}
- {Model: {shapes: [{plane: 20, color: white}]}}
)");
  // The sun is black, so the ground shows the sky's colour alone: 0xC0 = 192 and 0x40 = 64.
  EXPECT_THAT(At(0, 0), IsAbout(Pixel{192, 64, 0}));

  Find("/Dusk").SetActive(false);
  Draw();
  EXPECT_THAT(At(0, 0), IsAbout(Pixel{128, 128, 128}));
  // The light's own settings must survive the loan.
  EXPECT_FALSE(Find<Light>("/Sun").shadows);

  // A scene that is taken down may lose its sun first.
  Find("/Dusk").SetActive(true);
  Find("/Sun").Destroy();
  RunFrames(1);
  // The tint has no light left to give the colours back to.
  EXPECT_NO_THROW(Find("/Dusk").Destroy());
  EXPECT_NO_THROW(RunFrames(1));
}

TEST_F(Drawing, CamerasDrawTheirOwnLayersInOrderOfDepth) {
  Show(R"(
- {name: Map, turn: [90, 0, 0], Camera: {depth: 1, layers: [Map]}}
- {at: [0, 5, 0], Model: {shapes: [{plane: 6, color: "#FF0000", glow: 1}]}}
- {layer: Map, scale: [-1, 1, 1], Model: {shapes: [{plane: 2, color: "#00FF00", glow: 1}]}}
- {layer: Overlay, Model: {shapes: [{plane: 9}]}}
)");
  // The green plane lies below the red one, yet shows, since the camera of greater depth draws
  // later.
  EXPECT_THAT(At(0, 0), IsAbout(kGreenDot));
  EXPECT_THAT(At(2, 0), IsAbout(kRedDot));
  EXPECT_THAT(At(4, 0), IsAbout(kBlackDot));

  Find<Camera>("/Map").background = Color{0, 0, 1};
  Draw();
  // Without a background the second camera leaves the first picture standing. With one it covers
  // the red.
  EXPECT_THAT(At(2, 0), IsAbout(kBlueDot));
}

TEST_F(Drawing, TexturesScrollAndTintsShowThrough) {
  Show(R"(
- {name: Belt, at: [0, 0, 3], Model: {shapes: [{plane: [4, 1], glow: 1}], material: {texture: halves}}}
- {at: [0, 0, 1], Model: {shapes: [{plane: [4, 1], glow: 1}], material: {texture: halves, scroll: [0.5, 0]}}}
- name: Line
  LineRenderer: {points: [[-2, 0, -1], [2, 0, -1]], width: 1, material: {texture: halves, tiling: [0.25, 1]}}
- {at: [0, 0, -3], turn: [90, 0, 0], SpriteRenderer: {sprite: halves, size: 2}}
- {at: [1, 1, -3], Model: {shapes: [{plane: [2, 0.5], glow: 1}], tint: "#00FF00/0.5"}}
)");
  // The left half of the texture is red. On the line, tiling 0.25 over 4 units fits the texture
  // exactly once.
  for (const float z : {3, 1, -1}) EXPECT_THAT(At(-1, z), IsAbout(kRedDot)) << z;
  EXPECT_THAT(At(-0.5f, -3), IsAbout(kRedDot));
  // Past the sprite's edge at x = 1 the half transparent green lies on black, which leaves 128.
  EXPECT_THAT(At(1.5f, -3), IsAbout(Pixel{0, 128, 0}));

  // Whole repeats make no difference, so 100.5 shifts by half a texture, as one second of
  // scrolling at 0.5 does for the second plane.
  Find<Model>("/Belt").textureOffset.x = Find<LineRenderer>("/Line").textureOffset.x = 100.5f;
  RunSeconds(1);
  Draw();
  for (const float z : {3, 1, -1}) EXPECT_THAT(At(-1, z), IsAbout(kBlueDot)) << z;
}

TEST_F(Drawing, CodeCanSteerParticlesAndTheyLeaveTheGamesLuckAlone) {
  Show(R"(
- {at: [0, 3, 0], Model: {shapes: [{plane: 10, color: black, glow: 1}]}}
- {name: Burst, ParticleSystem: {burst: 3, speed: 0, size: 1, lifetime: 2, colors: ["#00FF00"], onTop: true}}
- {name: Stream, ParticleSystem: {rate: 20, duration: 0.5, lifetime: 5, playOnEnable: true}}
)");
  // A copy of the generator in its present state. If particles drew from the world's own, the two
  // would give different values at the end.
  RandomGenerator untouched = world.random;
  auto& burst = Find<ParticleSystem>("/Burst");
  burst.Play();
  // One particle is ended and one moved by hand, so two must be left, one of them at the new
  // place. It shows through the black plane above because of onTop.
  burst.Particles()[0].remainingLifetime = 0;
  burst.Particles()[1].position = {3, 0, 2};
  RunSeconds(1);
  Draw();
  EXPECT_EQ(burst.Particles().size(), 2);
  EXPECT_THAT(At(3, 2), IsAbout(kGreenDot));
  // 20 a second for half a second gives 10, and they all live for 5 s.
  EXPECT_NEAR(Find<ParticleSystem>("/Stream").Particles().size(), 10, 1);

  RunSeconds(1.1);
  // After 2.1 s the lifetime of 2 s is over for the whole burst.
  EXPECT_FALSE(burst.IsPlaying());
  EXPECT_EQ(world.random.Value(), untouched.Value());
}

TEST_F(Drawing, AVectorClipMovesAndABadOneIsRefused) {
  // The clip lasts 10 frames at 10 a second. A red square fills the left half and jumps to the
  // right half at frame 5.
  assets.AddFile("slide.json", R"({"v":"5.5.2","fr":10,"ip":0,"op":10,"w":20,"h":10,"layers":[{"ty":1,"ip":0,"op":10,
    "sw":10,"sh":10,"sc":"#ff0000","ks":{"p":{"a":1,"k":[{"t":0,"s":[0,0,0],"h":1},{"t":5,"s":[10,0,0],"h":1},{"t":10}]}}}]})");
  assets.AddFile("broken.json", "{\"layers\": [");
  const auto clip = assets.Load<VectorClip>("slide");
  Picture frame(40, 20);
  // Looped, 1.1 s is 0.1 s into the second round, where the square is still on the left.
  clip->Draw(clip->FrameAt(1.1, true), frame);
  EXPECT_EQ(frame.At(10, 10), kRedDot);
  // Not looped, the clip holds its end, with the square on the right. The picture is used again,
  // so the clear pixel on the left shows that Draw wipes the earlier frame.
  clip->Draw(clip->FrameAt(1.1, false), frame);
  EXPECT_EQ(frame.At(10, 10).a, 0);
  EXPECT_EQ(frame.At(30, 10), kRedDot);
  EXPECT_ANY_THROW(assets.Load<VectorClip>("broken"));
}

}  // namespace
}  // namespace engine
