#pragma once

#include <string>
#include <vector>

#include "tools/film/recorder.h"

namespace film {

/// Plays the first city up to a busy gym, then films it shot by shot while it goes on playing itself. Answers the
/// bytes of the .ogv file.
std::string FilmIntro(drive::Driver& driver, const Recorder::Format& format);

/// The same busy gym in a few of the intro's shots, by their numbers from 0: a short film for the game's own
/// advertisements.
std::string FilmAdvert(drive::Driver& driver, const Recorder::Format& format, const std::vector<size_t>& shots);

}  // namespace film
