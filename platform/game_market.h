#pragma once

namespace platform {

/// The store that a build is published in. The names are sent to the server and to analytics.
enum class GameMarket { Bazaar, Myket, GooglePlay, Apple, Sibche, SibApp };

}  // namespace platform
