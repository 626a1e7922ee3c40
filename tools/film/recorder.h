#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/samples.h"
#include "engine/core/ref.h"
#include "engine/core/tracked.h"
#include "engine/render/picture.h"
#include "tools/film/shot.h"

namespace engine {
class Camera;
class FilmWriter;
class Object;
}  // namespace engine

namespace drive {
class Driver;
}

namespace film {

/// Films the game while it runs: after every frame that the film needs it places the game camera as the shot list
/// says, draws the world without the interface and packs the picture. The game itself sees nothing of this.
class Recorder : public engine::Tracked {
 public:
  struct Format {
    int width = 360;
    int height = 640;
    int framesPerSecond = 30;  ///< Must divide the game's 60.
    int oversample = 2;        ///< The game draws this many times larger; the film averages the dots.
    float quality = 0.4f;
    double fadeIn = 0.6;
    double crossFade = 0.35;
    double fadeOut = 1.2;
  };

  Recorder(drive::Driver& driver, std::vector<Shot> shots, Format format);
  ~Recorder();

  double Seconds() const;
  double Length() const;
  double StartOf(size_t shot) const;
  bool IsOver() const { return Seconds() >= Length(); }

  /// The bytes of the .ogv file, with this sound track.
  std::string Finish(const engine::Samples& sound);

 private:
  void AfterFrame();
  engine::Picture Take(const Pose& pose);
  engine::Picture Shrink(const engine::Picture& large) const;
  size_t ShotAt(double second) const;
  Pose PoseNow(size_t shot, double second);

  drive::Driver& driver;
  std::vector<Shot> shots;
  Format format;
  std::unique_ptr<engine::FilmWriter> writer;
  engine::Ref<engine::Object> camera, interfaceCamera;

  int gameFrames = 0;
  int filmFrames = 0;
  size_t lastShot = 0;
  engine::Picture lastOfPreviousShot, previous;
  engine::Vec3 followed{0, 0, 0};
};

}  // namespace film
