/*
 * Draws the price history as points joined by lines, all children of one parent object.
 * RestartChart empties the board and sets the starting price, Initialize sets the price bounds,
 * and SetChart then takes one price at a time. Until the board is full each price adds a point and
 * a line; after that the objects are reused, prices move down one place and the parent slides
 * left. Paint runs last in SetChart, because it reads the positions just given to the points.
 */
#include "game/events/trade_room/trade_chart.h"

#include "engine/core/math.h"
#include "engine/render/model.h"

namespace pelmora {
namespace {

constexpr float kSlideSeconds = 1;
constexpr float kLeastLineLength = 0.00001f;  ///< Shorter lines keep their facing.

}  // namespace

void TradeChart::OnWake() {
  minChart = 0;
  maxChart = tradeEvenChartInfo->MinChartSize;
}

void TradeChart::Initialize(int min, int max) {
  minChart = min;
  maxChart = max;
}

Vec3 TradeChart::GetPointPositionOnChart(float price, float timeLine) const {
  const Vec3 size = chartTransform->LocalScale();
  // Slot 0 is the left edge: on a board 10 wide with 10 slots, slot 1 lies at -4 and slot 10 at 5.
  const float x = size.x / tradeEvenChartInfo->TimeLineCount * timeLine - size.x * 0.5f;
  // A range of no height has no scale to draw by: every price goes to the middle rather than off the board.
  const float height = static_cast<float>(maxChart) - static_cast<float>(minChart);
  // With bounds 1 and 100, price 1 lies on the bottom edge and price 100 on the top edge.
  const float y = height == 0 ? 0 : (price - static_cast<float>(minChart)) * (size.y / height) - size.y * 0.5f;
  return {x, y, -size.z * 0.5f};
}

Asset<engine::Material> TradeChart::GetMaterial(int currentPrice, int perPrice) const {
  return currentPrice < perPrice ? redMaterial : greenMaterial;
}

ChartItem TradeChart::CreateItem(const Template& itemTemplate, int price) const {
  Object& item = itemTemplate.Create(*chartItemParent);
  engine::Model* model = item.FindBelow<engine::Model>();
  if (!model) throw InvalidOperation(item.Path() + " has no model to colour");
  return {item, *model, price};
}

void TradeChart::SetChart(int price) {
  // At least one point is kept, so the sliding branch below can rely on front() and back().
  const int pointCount = std::max(1, tradeEvenChartInfo->PointCount);
  if (Count(chartPoints) < pointCount) {
    chartPoints.push_back(CreateItem(chartPointTemplate, price));
    for (int i = 0; i < Count(chartPoints); ++i) {
      chartPoints[i].itemTransform->SetLocalPosition(GetPointPositionOnChart(chartPoints[i].price, i + 1.0f));
    }
    // One line is added with each point, which keeps both lists the same length; Paint indexes
    // them together.
    chartLines.push_back(CreateItem(chartLineTemplate, price));
  } else {
    const float slot = chartTransform->LocalScale().x / tradeEvenChartInfo->TimeLineCount;
    Vec3 rest = chartItemParent->LocalPosition();
    rest.x = 0;
    chartItemParent->SetLocalPosition(rest);
    // The earlier slide must stop first, or it would go on moving the parent that was just put
    // back to x = 0.
    tween.Kill();
    tween = engine::tween::LocalMove(*chartItemParent, rest - Vec3(slot, 0, 0), kSlideSeconds)
                .SetEase(engine::Ease::Linear);

    // Saved before the shift overwrites it. Prices 5, 8, 6 followed by 9 become 8, 6, 9 with
    // lastPrice 5.
    lastPrice = chartPoints.front().price;
    const int last = Count(chartPoints) - 1;
    for (int i = 0; i < last; ++i) chartPoints[i].price = chartPoints[i + 1].price;
    chartPoints[last].price = price;
    for (int i = 0; i <= last; ++i) {
      // The parent went back one slot to the right while each price moved one slot to the left, so
      // after a finished slide the older points seem to stay where they were.
      chartPoints[i].itemTransform->SetLocalPosition(GetPointPositionOnChart(chartPoints[i].price, i + 1.0f));
    }
  }
  priceTransform->SetActive(true);
  priceTransform->SetPosition(chartPoints.back().itemTransform->Position());
  Paint();
}

void TradeChart::Paint() {
  for (int i = 0; i < Count(chartPoints); ++i) {
    const ChartItem& point = chartPoints[i];
    ChartItem& line = chartLines[i];
    const int before = i == 0 ? lastPrice : chartPoints[i - 1].price;
    const Asset<engine::Material> material = GetMaterial(point.price, before);
    point.meshRenderer->material = material;
    line.meshRenderer->material = material;
    line.price = point.price;

    // Point 0 has no predecessor, so its line starts at slot 0 at the height of lastPrice.
    const Vec3 from = i == 0 ? GetPointPositionOnChart(static_cast<float>(lastPrice), 0)
                             : chartPoints[i - 1].itemTransform->LocalPosition();
    const Vec3 to = point.itemTransform->LocalPosition();
    Object& stroke = *line.itemTransform;
    // The stroke is centred between its ends and stretched along z: from (0, 0) to (3, 4) it sits
    // at (1.5, 2) with length 5.
    stroke.SetLocalPosition((from + to) * 0.5f);
    const float length = glm::distance(from, to);
    Vec3 scale = stroke.LocalScale();
    scale.z = length;
    stroke.SetLocalScale(scale);
    if (length > kLeastLineLength) stroke.SetLocalRotation(engine::LookRotation(to - from));
  }
}

void TradeChart::RestartChart(int defaultPrice) {
  priceTransform->SetActive(false);
  // The first line of the next run starts from this price and takes its colour from the comparison
  // with it.
  lastPrice = defaultPrice;
  tween.Kill();
  Vec3 rest = chartItemParent->LocalPosition();
  rest.x = 0;
  chartItemParent->SetLocalPosition(rest);
  for (int i = Count(chartLines) - 1; i >= 0; --i) chartLines[i].itemTransform->Destroy();
  for (int i = Count(chartPoints) - 1; i >= 0; --i) chartPoints[i].itemTransform->Destroy();
  chartLines.clear();
  chartPoints.clear();
}

}  // namespace pelmora
