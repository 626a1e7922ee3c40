#pragma once

#include "engine/text/localized_string.h"
#include "framework/vocabulary.h"

namespace pelmora {

class BuildingPlace;
class MoneyPlaceController;
class Seller;
class StorageController;
class TutorialDialog;

/// What ends a step of the tutorial.
enum class TutorialType { PurchasePlace = 0, TransferItem = 1, Seller = 2, MoneyPlace = 3, TutorialDialog = 4 };

/// One step of a city's tutorial: what ends it, what it says and where it points.
struct TutorialInfo {
  bool hideForEN = false;  ///< Only the region-bound edition shows it.
  TutorialType tutorialType = TutorialType::PurchasePlace;
  engine::LocalizedString localizedString2;
  std::string localizedString;                    ///< Said when the localised text is empty.
  OptionalRef<BuildingPlace> afterBuildingPlace;  ///< The step waits until this is bought.
  OptionalRef<Object> place;                      ///< Where the world arrow stands.
  OptionalRef<MoneyPlaceController> moneyPlaceController;
  OptionalRef<Seller> seller;
  OptionalRef<BuildingPlace> buildingPlace;
  OptionalRef<StorageController> storageController;
  bool addItem = false;  ///< Into the storage; otherwise out of it.
  OptionalRef<TutorialDialog> tutorialDialog;
  OptionalRef<Object> moveCameraToPlace;  ///< The camera shows it once the step is done.

  BIND_FIELDS(hideForEN, tutorialType, localizedString2, localizedString, afterBuildingPlace, place,
              moneyPlaceController, seller, buildingPlace, storageController, addItem, tutorialDialog,
              moveCameraToPlace)
};

/// One city's progress through its tutorial.
struct TutorialData {
  int tutorialIndex = 0;  ///< The next step.
  bool tutorialCompleted = false;

  BIND_FIELDS(tutorialIndex, tutorialCompleted)
};

/// Every city's progress, by city id.
struct TutorialsData {
  std::map<int, TutorialData> tutorialData;

  BIND_FIELDS(tutorialData)
};

}  // namespace pelmora
