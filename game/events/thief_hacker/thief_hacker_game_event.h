#pragma once

#include "framework/timing/time_counter_system.h"
#include "game/events/in_game_event.h"
#include "game/events/thief_hacker/thief_hacker_info.h"

namespace engine {
class Label;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace pelmora {
class CustomerFeelingController;
class PlayerEnterController;
class StorageController;
enum class FeelType;
}  // namespace pelmora

namespace pelmora::thief_hacker {

class ThiefHacker;
class ThiefLineAnimation;

/// The thief: once the coin storages hold enough, it sits down at its spot and drains them into its own storage while
/// a countdown runs. Stepping into a chase zone makes it run along that zone's way; touched, it gives the coins back,
/// and at the end of its way or of the countdown it vanishes with them.
class ThiefHackerGameEvent : public InGameEvent {
 public:
  /// A chase zone, and the points that the thief runs through when the chase starts there.
  struct ZoneData {
    Ref<pelmora::PlayerEnterController> PlayerEnterController;
    std::vector<Ref<Object>> Paths;

    BIND_FIELDS(PlayerEnterController, Paths)
  };

  static constexpr std::string_view TutorialKey = "Tutorial_Key";

  const ThiefHackerInfo& Info() const { return *thiefHackerInfo; }

  // For the driver and tests: what a player could see.
  bool ThiefPresent() const;
  bool IsDraining() const { return transferRoutineActive && !lose; }
  bool IsRunning() const;
  int StolenCount() const;
  int StoredCount() const;
  /// The coins of the haul that a save keeps.
  int CoinsKept() const;
  const ThiefHacker& Thief() const { return *thiefHacker; }
  const std::vector<ZoneData>& ChaseZones() const { return zoneData; }

 protected:
  void SetData() override;
  void OnCheckOccurrence() override;
  void OccurrencePassed() override;
  void Init() override;
  void Occurrence() override;
  bool HandleWarning() override;
  void OnEndActionGameActionReference() override;

 private:
  void QueueHackerAction(Callback<> action);
  void StartTheft();
  void OnChangeStateSafeArea(bool isPlayerInside);
  void ListenForCoins();
  void StopListeningForCoins();
  void StopDraining();

  /// The coins in the stash that have landed go back to the trays, as far as they have room.
  void GiveBackLandedCoins();

  /// How many of the haul each coin storage would take back, in order, as far as it has room; none once the thief has
  /// got away with it, and none for a storage that no building keeps.
  std::vector<int> HaulShares() const;

  /// Every save gives the haul back to the storages, as a catch would, while the theft goes on: a game that ends
  /// mid-theft, however it ends, finds the coins at home at its next start.
  void AddHaulToSave();

  void GetItemsFromPlayerStorages();
  Routine GetFromPlayer();
  Routine GetFromHacker();
  void StopTransfer();

  void OnSetTimer(int64_t time);
  void OnChangeState(pelmora::PlayerEnterController& zone);
  void StartChase(size_t zone);
  void QueueChase();
  void RunChase(size_t zone);
  void SetOff(size_t zone);
  void OnLose();
  void OnEscape();
  void ShowEscape();
  void SayGoodbye();
  void EndEscape();

  /// The warning's second line: how to stop the thief, now.
  void SetHint(std::string_view key);
  void ShowZones(bool show);
  void ShowLines(bool show);
  void HideGuideLine();
  void ShowMood(const Object& who, FeelType feel);
  void PlayEffect(engine::ParticleSystem& effect);
  void DestroyStolenCoins();

  Asset<thief_hacker::ThiefHackerInfo> thiefHackerInfo;
  Ref<Object> warningUI;
  std::vector<Ref<Object>> effectsLine;
  Ref<engine::Label> timerText;
  Ref<thief_hacker::ThiefHacker> thiefHacker;
  Ref<engine::ParticleSystem> escapeEffect;
  Ref<engine::ParticleSystem> fightEffect;
  Ref<Object> spawnPosition;
  Ref<pelmora::PlayerEnterController> safeAreaPlayerEnterController;
  Ref<StorageController> thiefHackerStorageController;
  std::vector<Ref<StorageController>> playerStorageControllers;
  std::vector<ZoneData> zoneData;
  Ref<Object> customerFeelingControllerTransform;
  Ref<CustomerFeelingController> customerFeelingController;
  Ref<ThiefLineAnimation> thiefLineAnimation;
  OptionalRef<engine::ParticleSystem> particleRenderer;  ///< Takes the look of the city's coin.

  TimeCounterSystem timeCounterSystem;
  bool lose = false;     ///< Caught in this theft.
  bool endTime = false;  ///< The countdown ran out in this theft.
  bool escaped = false;  ///< The thief got away in this theft, and its haul with it.
  bool chasing = false;  ///< A chase zone was entered in this theft.
  int cryptoCount = 0;   ///< Coin items that the thief held when caught.
  bool activeTutorial = false;
  bool transferRoutineActive = false;
  bool waitingForSafeArea = false;
  bool listeningForCoins = false;
  bool theftQueued = false;    ///< The theft waits for its turn in the action queue.
  bool warningFlight = false;  ///< The warning's camera flight holds the theft's turn in the action queue.
  size_t chaseZone = 0;        ///< The chase zone entered in this theft.
  RoutineHandle transferRoutine;

  BIND_BASE(InGameEvent)
  BIND_FIELDS(thiefHackerInfo, warningUI, effectsLine, timerText, thiefHacker, escapeEffect, fightEffect, spawnPosition,
              safeAreaPlayerEnterController, thiefHackerStorageController, playerStorageControllers, zoneData,
              customerFeelingControllerTransform, customerFeelingController, thiefLineAnimation, particleRenderer)
};

}  // namespace pelmora::thief_hacker
