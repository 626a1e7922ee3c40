/*
 * Checks the small value helpers of the core: rotations, saturating numbers, names of types and
 * enum values, and the visiting of bound fields. The tests share no state, and each leans on edge
 * cases such as parallel directions, NaN and enum values without a name.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/numbers.h"

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST(Math, SpaceIsLeftHandedAndEulerAnglesTurnAboutZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  // Shows the order: about Z right becomes up, about X up becomes forward, and about Y forward
  // becomes right again.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
  // In the last triple X is 90, where turns about Y and Z share one axis and many answers are
  // possible. The one with Z at 0 is expected.
  for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(-50, 170, -100), Vec3(90, 40, 0)}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles));
  }
}

TEST(Math, LookRotationHasAnAnswerForEveryDirection) {
  // Straight up and down are the hard cases, since the up direction then gives no hint of the
  // roll.
  for (const Vec3 direction : {Vec3(1, -2, 3), kUp, -kUp, -kForward}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
  }
  EXPECT_EQ(LookRotation(kZero), kUnturned);
}

TEST(Numbers, CountsSaturate) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  EXPECT_EQ(Saturate<int>(3e9f), kMost);
  EXPECT_EQ(Saturate<int>(-2.9), -2);
  EXPECT_EQ(Saturate<int>(std::nan("")), 0);
  EXPECT_EQ(Saturate<int>(int64_t{-1} << 40), kLeast);
  EXPECT_EQ(SaturatingAdd(kMost, 1), kMost);
  // The true result is 2147483648, one more than an int can hold.
  EXPECT_EQ(SaturatingSubtract(0, kLeast), kMost);
  EXPECT_EQ(SaturatingMultiply(kMost, -2), kLeast);
}

// The gap between Free (0) and Gem (3) gives the tests a value inside the range that has no name.
enum class Cost { None = -1, Free, Gem = 3 };

class Base {
  int a = 1;
  BIND_FIELDS(a)
};
// Binds nothing itself. Derived still names it as its base, and the field of Base must be visited
// just once through it.
class Middle : public Base {};
class Derived : public Middle {
  int b = 2, c = 3;
  BIND_BASE(Middle)
  BIND_FIELDS(b, c)
};

TEST(Names, ComeFromTheCompiler) {
  EXPECT_EQ(kTypeName<Derived>, "Derived");
  EXPECT_EQ(EnumName(Cost::None), "None");
  EXPECT_EQ(EnumName(static_cast<Cost>(2)), "");
  EXPECT_EQ(EnumName(static_cast<Cost>(-7)), "");
  EXPECT_EQ(ParseEnum<Cost>("Gem"), Cost::Gem);
  EXPECT_EQ(ParseEnum<Cost>(""), std::nullopt);
}

TEST(Fields, OfTheBaseComeFirstAndOnce) {
  std::string seen;
  const Derived record;
  ForEachField(record, [&](std::string_view name, int value) { seen += std::string(name) + std::to_string(value); });
  EXPECT_EQ(seen, "a1b2c3");
}

}  // namespace
}  // namespace engine
