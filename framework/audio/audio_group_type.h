#pragma once

namespace pelmora {

/// What the game asks to hear. The sound library says which clips that means.
enum class AudioGroupType {
  None = 0,
  Money = 1,             ///< A pile is collected.
  Purchase = 2,          ///< A build step is bought.
  TransferItem = 3,      ///< An item enters or leaves the bag; pitched by the combo.
  PurchaseProgress = 4,  ///< An instalment is paid; pitched.
  Button = 5,
  Music = 6,
  OpenDoor = 7,
  CloseDoor = 8,
  OpenAutomaticDoor = 9,
  CloseAutomaticDoor = 10,
  WarningAlarm = 11,           ///< Music: the thief shows up.
  MissionImpossible = 12,      ///< Music: the chase.
  EvilLaugh = 13,              ///< The thief escapes.
  Fight = 14,                  ///< The thief is caught.
  ParticlePropertyStart = 15,  ///< Currency starts flying to its counter.
  ParticlePropertyGet = 16,    ///< One piece of it arrives.
};

}  // namespace pelmora
