/*
 * Drives the trade room's price chart by hand and compares the points, lines and materials it
 * builds with positions worked out from the board's size. The fixture opens the room but starts no
 * trade, so the prices come from the tests' own calls. RestartChart gives the price before the
 * first point, Initialize the price range, and SetChart appends one price. Three slots fit on the
 * board, and further prices push the oldest out.
 */
#include "engine/render/model.h"
#include "tests/game/events/trade_room/trade_floor.h"

namespace pelmora {
namespace {

struct TradeChartTest : TradeFloor {
  TradeChartTest() { Open(); }

  std::vector<int> Prices() {
    std::vector<int> prices;
    for (const ChartItem& point : Chart().Points()) prices.push_back(point.price);
    return prices;
  }
  std::vector<std::string> Colours() {
    std::vector<std::string> colours;
    for (int i = 0; i < Count(Chart().Points()); ++i) {
      const Asset<engine::Material> point = Chart().Points()[i].meshRenderer->material;
      // A point and the line that leads to it share one material, so the colour of the step can be
      // read from either.
      EXPECT_EQ(point, Chart().Lines()[i].meshRenderer->material);
      // GetMaterial(0, 1) is the material of a fall. A level step is not red: 11 after 11 gives
      // "green".
      colours.push_back(point == Chart().GetMaterial(0, 1) ? "red" : "green");
    }
    return colours;
  }
  /// The board is 3.3 by 1.5 by 0.02, in three slots.
  static constexpr float kWidth = 3.3f, kHeight = 1.5f, kSlot = kWidth / 3;
};

TEST_F(TradeChartTest, ThePriceRangeSpansTheBoardAndANewSlotIsOneThirdFurther) {
  Chart().Initialize(10, 100);
  const struct {
    float price, slot;
    // Height is the price's share of the range times 1.5, less 0.75. For 145 in 10 to 100 that is
    // 135 / 90 * 1.5 - 0.75 = 1.5, a full kHeight above the middle.
    Vec3 at;
  } cases[] = {
      {10, 0, {-kWidth / 2, -kHeight / 2, -0.01f}},
      {100, 3, {kWidth / 2, kHeight / 2, -0.01f}},
      {55, 1, {-kWidth / 2 + kSlot, 0, -0.01f}},
      {145, 2, {-kWidth / 2 + 2 * kSlot, kHeight, -0.01f}},  // Nothing clamps a price beyond the range.
  };
  for (const auto& c : cases) {
    const Vec3 at = Chart().GetPointPositionOnChart(c.price, c.slot);
    EXPECT_NEAR(at.x, c.at.x, 1e-4f) << c.price;
    EXPECT_NEAR(at.y, c.at.y, 1e-4f) << c.price;
    EXPECT_NEAR(at.z, c.at.z, 1e-4f) << c.price;
  }

  // A range of no height draws every price at the middle of the board.
  Chart().Initialize(50, 50);
  for (const float price : {0.f, 50.f, 80.f}) {
    const Vec3 at = Chart().GetPointPositionOnChart(price, 2);
    // NaN is not equal to 0, so this also fails if the price is divided by the empty range.
    EXPECT_EQ(at.y, 0) << price;
    EXPECT_TRUE(std::isfinite(at.x));
  }
}

TEST_F(TradeChartTest, FillsThenShiftsLeftAndColoursEachStepByTheOneBefore) {
  // The 9 is never drawn as a point, but the first step needs it: 10 after 9 is a rise, hence
  // green.
  Chart().RestartChart(9);
  Chart().Initialize(0, 40);
  for (const int price : {10, 12, 11}) Chart().SetChart(price);
  EXPECT_EQ(Prices(), (std::vector<int>{10, 12, 11}));
  EXPECT_EQ(Colours(), (std::vector<std::string>{"green", "green", "red"}));
  EXPECT_EQ(Chart().ItemParent().LocalPosition().x, 0);
  for (int i = 0; i < 3; ++i) {
    const Vec3 at = Chart().Points()[i].itemTransform->LocalPosition();
    // Slot 0 belongs to the price before the first point, so point i sits at slot i + 1.
    EXPECT_NEAR(at.x, Chart().GetPointPositionOnChart(0, i + 1.f).x, 1e-4f);
  }

  // On a full chart the oldest point, 10, leaves Points() and becomes LastPrice(), from which the
  // step to 12 still gets its colour.
  Chart().SetChart(11);
  EXPECT_EQ(Prices(), (std::vector<int>{12, 11, 11}));
  EXPECT_EQ(Chart().LastPrice(), 10);
  EXPECT_EQ(Colours(), (std::vector<std::string>{"green", "red", "green"}));
  EXPECT_EQ(Count(Chart().Lines()), 3);

  // Line 0 runs from the price before the first point, at slot 0, to the first point.
  const Vec3 from = Chart().GetPointPositionOnChart(10, 0);
  const Vec3 to = Chart().Points()[0].itemTransform->LocalPosition();
  const Object& line = *Chart().Lines()[0].itemTransform;
  EXPECT_NEAR(glm::distance(line.LocalPosition(), (from + to) * 0.5f), 0, 1e-4f);
  // The line is a mesh centred between its ends and stretched along z to their distance.
  EXPECT_NEAR(line.LocalScale().z, glm::distance(from, to), 1e-4f);

  // The whole chart slides one slot to the left in a second.
  Wait(0.5);
  EXPECT_NEAR(Chart().ItemParent().LocalPosition().x, -kSlot / 2, 0.05f);
  Wait(0.6);
  EXPECT_NEAR(Chart().ItemParent().LocalPosition().x, -kSlot, 1e-4f);
  Chart().SetChart(20);
  // The next price puts the parent back at 0, so the offsets of successive slides do not add up.
  EXPECT_EQ(Chart().ItemParent().LocalPosition().x, 0);

  Chart().RestartChart(12);
  Wait(0.1);
  EXPECT_TRUE(Chart().Points().empty());
  EXPECT_TRUE(Chart().Lines().empty());
  EXPECT_EQ(Chart().ItemParent().ChildCount(), 1);  // The marker alone, hidden.
  EXPECT_FALSE(InCity("Trade Room/Chart/Face/Items/Marker").IsActive());
}

}  // namespace
}  // namespace pelmora
