#pragma once

#include "framework/progress/game_data.h"
#include "framework/vocabulary.h"

namespace pelmora {

class BuildingPlaceController;
class BuildingSkinController;
class ItemStorage;
class MoneyPlaceController;

/// Owns the progress record for the whole run, and decides when it and the wallet are saved. The game scene holds one,
/// on an object of its own, that wakes between the singletons and the wallet; the first stays and later ones hand
/// over to it.
class GameDataLoader : public Component {
 public:
  static inline Ref<GameDataLoader> current;

  /// Loaded from the save at first use.
  static GameData& Record();

  /// The city being played. Set it before loading the game scene again to travel.
  static int ActiveCityId() { return Record().activeCityId; }
  static void SetActiveCityId(int id) { Record().activeCityId = id; }

  /// The active city's entry, which is made if there is none.
  std::shared_ptr<MapData> GetData();

  /// Writes the record and the wallet in one commit, so that a crash can neither lose nor double money. It does
  /// nothing unless a city stands.
  void SaveData();

  /// For when the store is replaced or emptied, as by an account's recovery: the record is read again at its next use,
  /// and nothing is saved over it until the next game scene has taken its `currentMapData` from it.
  static void SetData();

  /// Adds an entry for a building and gives its index.
  int SetBuildingData(const BuildingPlaceController& building);

  /// Copies into a building's entry whichever of the three it has.
  BuildingData& ChangeBuildingData(int index, const BuildingSkinController* skins, const MoneyPlaceController* pile,
                                   const ItemStorage* coins);

  // Each takes effect once in a city.
  void CompleteCity();
  void CanGoNewMap();

  int UnlockMapCount() const { return Count(Record().mapData); }

  /// Where the active city's entry lies in the record, as a warning names it: "mapData.2".
  std::string CurrentCityPlace() const;

  /// The city that was most recently entered for the first time.
  const MapData& GetLastCity() const { return *At(Record().mapData, UnlockMapCount() - 1); }

  std::shared_ptr<MapData> currentMapData;  ///< The entry of the city whose scene was loaded last.

  Event<> OnCityCompleted;
  Event<> OnCanGoNewMap;

  /// Raised as each save is put together, once every building's entry holds what its pile and its coin storage hold
  /// now. What the player owns that lies elsewhere for the moment, such as a trade's stake or a thief's haul, is added
  /// there to the entry of the building that would take it back, so that whatever ends the game after this save, a
  /// pause and a kill as much as a quit, the next start finds it. The game that goes on is not touched.
  Event<> OnSaving;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnPause(bool) override { SaveData(); }
  void OnLeaveScene() override { SaveData(); }
  void OnQuit() override { SaveData(); }

  void Initialize();
  void CheckGameData();
  void ConvertOlderSave();
  void OnPurchaseBuilding();

  bool loaded = false;
  double timer = 0;  ///< Game seconds since the last timed save.
};

}  // namespace pelmora
