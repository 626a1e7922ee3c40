#pragma once

namespace platform {

/// The kinds of tap that a phone can give the hand.
enum class HapticType { Selection, LightImpact, MediumImpact, HeavyImpact, Success, Warning, Failure };

}  // namespace platform
