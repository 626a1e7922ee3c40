#pragma once

namespace pelmora {

/// A kind of exercise. The number is the `ID` of the customers' `sportingAnimationInfos`.
enum class SportType { Bicycle, Treadmill, Asiab, HamsterWheel, Elliptical, Stair, SeatedRow, Trampoline };

}  // namespace pelmora
