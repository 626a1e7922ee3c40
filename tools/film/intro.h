#pragma once

#include <string>

#include "tools/film/recorder.h"

namespace film {

/// Plays the first city up to a busy gym, then films it shot by shot while it goes on playing itself. Answers the
/// bytes of the .ogv file.
std::string FilmIntro(drive::Driver& driver, const Recorder::Format& format);

}  // namespace film
