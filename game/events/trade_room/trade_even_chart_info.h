#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// One band of price moves that a designer may describe for the chart. The chart carries it without reading it.
struct AreaInfo {
  int Count = 0;
  int Area = 0;
  int Chance = 0;

  BIND_FIELDS(Count, Area, Chance)
};

/// How the trade room's price chart is laid out.
struct TradeEvenChartInfo {
  int PointCount = 10;       ///< The most points shown.
  float TimeLineCount = 10;  ///< Horizontal slots of the board.
  int MinChartSize = 100;    ///< The chart's upper bound until the trading starts.
  AreaInfo AreaInfoHardUp;
  AreaInfo AreaInfoNormalUp;
  AreaInfo AreaInfoEasy;
  AreaInfo AreaInfoNormalDown;
  AreaInfo AreaInfoHardDown;

  BIND_FIELDS(PointCount, TimeLineCount, MinChartSize, AreaInfoHardUp, AreaInfoNormalUp, AreaInfoEasy,
              AreaInfoNormalDown, AreaInfoHardDown)
};

}  // namespace pelmora
