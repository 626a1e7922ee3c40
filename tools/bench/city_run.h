#pragma once

#include <string>

#include "platform/json/json.h"
#include "tools/bench/finished_city.h"

namespace bench {

/// What to measure, and on which city.
struct CityOptions {
  FinishedGame::Options game;
  double hours = 10;     ///< Of game time, without a picture.
  bool autoplay = true;  ///< The driver's sensible player plays; else the player stands still and the staff work.
  int pictures = 300;    ///< Taken afterwards, two frames apart, as at 30 pictures a second.
  std::string shot;      ///< Where to write the last picture, if anywhere.
};

/// Plays a finished city: first for `hours` without a picture, then for `pictures` with one. Answers one JSON object
/// of the figures. What the autoplayer thinks between frames counts in the real time of the run, not in its frames.
platform::Json RunCity(const CityOptions& options);

}  // namespace bench
