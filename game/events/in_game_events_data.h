#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// The kinds of timed event. Only a label: nothing branches on it.
enum class GameEventType {
  Robber = 0,
  VipCustomer = 1,
  DifficultCustomer = 2,
  SpecialCustomer = 3,
  MinerCrash = 4,
  SportMachineCrash = 5,
};

/// When the camera flies to an event's victim.
enum class ShowOccurrenceLocationTime { Never = 0, Once = 1, EveryTime = 2 };

/// One kind of timed event, as the designer describes it: when it first comes, how often it comes back, and how the
/// player is warned of it.
struct InGameEventsData {
  pelmora::GameEventType GameEventType = pelmora::GameEventType::Robber;
  bool OA_NA = false;       ///< Read only by InGameEvent::OthersCanActive.
  bool deactivate = false;  ///< The event never starts.
  bool hasWarning = true;   ///< Every kind that picks a victim needs it.
  bool showArrow = false;   ///< An arrow on the screen points to the victim while it lasts.
  Color warningArrowColor{1, 0.92156863f, 0.015686275f, 1};
  ShowOccurrenceLocationTime showOccurrenceLocationTime = ShowOccurrenceLocationTime::Never;
  float time = 0;        ///< Game seconds from the scene's start to the first check.
  float repeatRate = 0;  ///< Game seconds from the end of one occurrence to the next check.

  BIND_FIELDS(GameEventType, OA_NA, deactivate, hasWarning, showArrow, warningArrowColor, showOccurrenceLocationTime,
              time, repeatRate)
};

}  // namespace pelmora
