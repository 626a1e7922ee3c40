/*
 * Makes a film out of a running game. The constructor hooks AfterFrame to the end of each game
 * frame, and AfterFrame poses the camera, takes a picture, shrinks it, applies the fades and hands
 * it to the writer. Film time is the count of pictures written divided by the frame rate, so it
 * does not depend on how fast the machine draws. Finish comes last, when the sound is added and
 * the bytes are fetched.
 */
#include "tools/film/recorder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/video/film_writer.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/player/player.h"
#include "tools/drive/driver.h"
#include "tools/drive/targets.h"

namespace film {
namespace {

using engine::Picture;
using engine::Pixel;
using engine::Vec3;

constexpr int kGameFramesPerSecond = 60;
constexpr float kBackAlongTheView = 30;   ///< The camera stands this far from its focus; it sees 50 behind it too.
constexpr float kFollowPerFrame = 0.06f;  ///< The share of the way to the player that the camera makes up a frame.

// A share of 0 gives a and 1 gives b: a quarter of the way from 0 to 200 is 50. The result is
// always opaque.
Pixel Mix(Pixel a, Pixel b, float share) {
  const auto mix = [share](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(engine::Lerp<float>(x, y, share)));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255};
}

void Darken(Picture& picture, float light) {
  for (Pixel& pixel : picture.pixels) pixel = Mix({0, 0, 0, 255}, pixel, light);
}

/// Shows `over` through the share of `under` that is left.
void Blend(Picture& over, const Picture& under, float share) {
  // Pictures of unequal size cannot be mixed dot by dot, so `over` is left as it is.
  if (under.width != over.width || under.height != over.height) return;
  for (size_t i = 0; i < over.pixels.size(); ++i) over.pixels[i] = Mix(under.pixels[i], over.pixels[i], share);
}

}  // namespace

Recorder::Recorder(drive::Driver& driver, std::vector<Shot> shots, Format format)
    : driver(driver), shots(std::move(shots)), format(format) {
  // Zero is ruled out before the modulo. An even divisor also lets AfterFrame film at a fixed
  // step: at 30 a second, every second game frame.
  if (format.framesPerSecond <= 0 || kGameFramesPerSecond % format.framesPerSecond != 0) {
    throw engine::InvalidOperation("the film's frame rate must divide 60");
  }
  writer = std::make_unique<engine::FilmWriter>(engine::FilmWriter::Format{.width = format.width,
                                                                           .height = format.height,
                                                                           .framesPerSecond = format.framesPerSecond,
                                                                           .quality = format.quality});
  camera = &drive::FindObject("/Camera Rig/Camera");
  interfaceCamera = &drive::FindObject("/Interface Camera");
  followed = pelmora::Locate<pelmora::Player>()->Self().Position();
  driver.OnFrameEnd.Add(this, &Recorder::AfterFrame);
  AfterFrame();  // The first picture shows the game as it is now.
}

// Defined here because the header only declares FilmWriter, and unique_ptr needs the whole type to
// delete it.
Recorder::~Recorder() = default;

double Recorder::Seconds() const { return static_cast<double>(filmFrames) / format.framesPerSecond; }

double Recorder::Length() const { return StartOf(shots.size()); }

double Recorder::StartOf(size_t shot) const {
  double start = 0;
  for (size_t i = 0; i < shot && i < shots.size(); ++i) start += shots[i].seconds;
  return start;
}

// The moment on a boundary belongs to the later shot, and any time past the end to the last one.
size_t Recorder::ShotAt(double second) const {
  size_t shot = 0;
  while (shot + 1 < shots.size() && second >= StartOf(shot + 1)) ++shot;
  return shot;
}

Pose Recorder::PoseNow(size_t shot, double second) {
  Pose pose = PoseAt(shots[shot], second - StartOf(shot));
  const Vec3 player = pelmora::Locate<pelmora::Player>()->Self().Position();
  // The share grows with the game frames between two pictures: at 30 a second it is 0.06 * 2 =
  // 0.12 for each picture.
  followed = engine::Lerp(followed, player, kFollowPerFrame * (kGameFramesPerSecond / format.framesPerSecond));
  // Here `from.focus` is a fixed offset from the smoothed player position, and `to.focus` has no
  // effect. Yaw, pitch and size still glide.
  if (shots[shot].followsPlayer) pose.focus = followed + shots[shot].from.focus;
  return pose;
}

void Recorder::AfterFrame() {
  // The counter is raised after the test, so the very first call is filmed. An empty shot list is
  // over at once, which keeps the code below from indexing into it.
  if (gameFrames++ % (kGameFramesPerSecond / format.framesPerSecond) != 0 || IsOver()) return;
  const double second = Seconds();
  const size_t shot = ShotAt(second);
  if (shot != lastShot) {
    // Starts the new shot right at the player, so the camera does not have to catch up from an old
    // place.
    followed = pelmora::Locate<pelmora::Player>()->Self().Position();
    lastOfPreviousShot = previous;
    lastShot = shot;
  }
  Picture picture = Shrink(Take(PoseNow(shot, second)));
  // Kept before blending and darkening, so that the next cross-fade starts from a plain picture.
  previous = picture;

  const double intoShot = second - StartOf(shot);
  // The old shot stands still as its last picture while the new one moves over it. At 0.1 s into a
  // fade of 0.35 the new shot has a share of about 0.29.
  if (shot > 0 && intoShot < format.crossFade) {
    Blend(picture, lastOfPreviousShot, static_cast<float>(intoShot / format.crossFade));
  }
  const double light = std::min({1.0, second / format.fadeIn, (Length() - second) / format.fadeOut});
  if (light < 1) Darken(picture, static_cast<float>(std::max(light, 0.0)));
  writer->AddFrame(picture);
  ++filmFrames;
}

// Borrows the game's own camera. Position, rotation and size are put back before returning, so the
// game goes on with the view it had.
Picture Recorder::Take(const Pose& pose) {
  engine::Object& eye = *camera;
  auto& lens = eye.Get<engine::Camera>();
  const Vec3 keptPosition = eye.LocalPosition();
  const engine::Quat keptRotation = eye.LocalRotation();
  const float keptSize = lens.size;

  const engine::Quat turn = engine::FromEuler({pose.pitch, pose.yaw, 0});
  eye.SetRotation(turn);
  // Stepping back along the view direction keeps the focus in the middle of the picture, whatever
  // the yaw and pitch.
  eye.SetPosition(pose.focus - turn * engine::kForward * kBackAlongTheView);
  lens.size = pose.size;
  interfaceCamera->SetActive(false);
  engine::UpdateLayout();
  Picture picture = engine::Service<engine::Renderer>().TakePicture();
  interfaceCamera->SetActive(true);
  eye.SetLocalPosition(keptPosition);
  eye.SetLocalRotation(keptRotation);
  lens.size = keptSize;
  return picture;
}

Picture Recorder::Shrink(const Picture& large) const {
  const int n = format.oversample;
  // The loops below read n by n dots for each film pixel, so any other size would read the wrong
  // dots or run outside the picture.
  if (large.width != format.width * n || large.height != format.height * n) {
    throw engine::InvalidOperation("the game must be drawn at the film's size times its oversampling");
  }
  Picture small(format.width, format.height);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < n; ++dy) {
        for (int dx = 0; dx < n; ++dx) {
          // With n = 2, film pixel (1, 0) averages the dots at x 2 to 3 and y 0 to 1.
          const Pixel dot = large.At(x * n + dx, y * n + dy);
          r += dot.r, g += dot.g, b += dot.b;
        }
      }
      const int count = n * n;
      small.At(x, y) = {static_cast<uint8_t>(r / count), static_cast<uint8_t>(g / count),
                        static_cast<uint8_t>(b / count), 255};
    }
  }
  return small;
}

std::string Recorder::Finish(const engine::Samples& sound) {
  writer->AddSound(sound);
  return writer->Bytes();
}

}  // namespace film
