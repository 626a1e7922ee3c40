#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"
#include "game/events/trade_room/trade_even_chart_info.h"

namespace engine {
class Model;
struct Material;
}  // namespace engine

namespace pelmora {

/// One point or line of the chart, with the price that it stands for.
struct ChartItem {
  Ref<Object> itemTransform;
  Ref<engine::Model> meshRenderer;
  int price = 0;
};

/// The trade room's price history: a small line chart on a board, green where the price rose or held and red where it
/// fell, which slides to the left once it is full so that the newest price stays at the right end.
class TradeChart : public Component {
 public:
  void Initialize(int min, int max);
  void SetChart(int price);
  void RestartChart(int defaultPrice);

  /// Where a price stands on the board at a horizontal slot, in the space of the chart's items. A range of no height
  /// draws every price at the board's middle.
  Vec3 GetPointPositionOnChart(float price, float timeLine) const;
  Asset<engine::Material> GetMaterial(int currentPrice, int perPrice) const;

  const std::vector<ChartItem>& Points() const { return chartPoints; }
  const std::vector<ChartItem>& Lines() const { return chartLines; }
  int LastPrice() const { return lastPrice; }
  Object& ItemParent() const { return *chartItemParent; }

 private:
  void OnWake() override;

  ChartItem CreateItem(const Template& itemTemplate, int price) const;
  void Paint();

  Asset<TradeEvenChartInfo> tradeEvenChartInfo;
  Ref<Object> chartItemParent;  ///< Holds the points and lines; it is what slides.
  Template chartPointTemplate;
  Template chartLineTemplate;  ///< Stretched along its forward axis.
  Ref<Object> chartTransform;  ///< The board: its local scale is the chart's size.
  Ref<Object> priceTransform;  ///< The marker at the newest price.
  Asset<engine::Material> redMaterial;
  Asset<engine::Material> greenMaterial;

  std::vector<ChartItem> chartPoints;  ///< Oldest first.
  std::vector<ChartItem> chartLines;   ///< Line i ends at point i.
  int minChart = 0;
  int maxChart = 0;
  int lastPrice = 0;  ///< The price before point 0.
  engine::Tween tween;

  BIND_FIELDS(tradeEvenChartInfo, chartItemParent, chartPointTemplate, chartLineTemplate, chartTransform,
              priceTransform, redMaterial, greenMaterial)
};

}  // namespace pelmora
