#pragma once

#include "framework/actions/game_actions_manager.h"
#include "game/progression/map/province_data.h"

namespace pelmora {

class CityManager;
class LoadingPage;
class MapItemsController;

/// Owns the map button, the list of opened cities and the journey between them: the map opens over the city, and going
/// to another city reloads the game scene with that one active.
class MapManager : public Component {
 public:
  /// Objects switched on and off as the map opens or closes.
  struct ObjectList {
    std::vector<Ref<Object>> objectTrue;
    std::vector<Ref<Object>> objectFalse;

    BIND_FIELDS(objectTrue, objectFalse)
  };

  void OnClickShowMap();
  void HideMaps();

  /// Goes to the city of that place in the CityManager's list.
  void ChangeCity(int index);

  /// In opening order; the first is the first city played.
  const std::vector<ProvinceData>& Provinces() const { return provinceData; }

  Ref<Object> CloseMapButton;

 private:
  void OnWake() override;
  void OnCanGoNewMap();
  void StartShowMap();
  void ShowMap();
  void HideMap();
  void LoadGameScene();

  Ref<LoadingPage> loadingPage;
  Ref<MapItemsController> mapItemsController;
  Ref<Object> mapButton;
  std::vector<Ref<Object>> newMapNotification;
  ObjectList showMapObjectList;
  ObjectList hideMapObjectList;
  Ref<CityManager> cityManager;
  std::vector<ProvinceData> provinceData;
  /// The map takes the screen as a dialog does, so that nothing else opens over it.
  GameActionReference gameActionReference{GameActionType::OpenDialog};
  bool mapIsQueued = false;  ///< Queued or showing; a second tap does not queue it twice.

  BIND_FIELDS(loadingPage, mapItemsController, CloseMapButton, mapButton, newMapNotification, showMapObjectList,
              hideMapObjectList, cityManager)
  BIND_METHODS(OnClickShowMap)
};

}  // namespace pelmora
