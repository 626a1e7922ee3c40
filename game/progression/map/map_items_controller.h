#pragma once

#include "game/progression/map/map_item_reference.h"
#include "game/progression/map/province_data.h"

namespace pelmora {

class CameraMapManager;
class CityManager;
class MapInfoDialog;
class MapLockDialog;
class MapManager;

/// Shows the places of the world map as the player's progress has them, zooms to a tapped city and opens its dialog.
class MapItemsController : public Component {
 public:
  void ShowMapItems(const std::vector<ProvinceData>& provinces);
  void OnClickCloseMap();

  // For the dialogs.
  void ZoomOut();
  void EnterCity(int index);
  void OnCloseLockDialog();

  bool activeZoom = false;  ///< A city is zoomed or a dialog is open.
  OptionalRef<MapItemReference> SelectedMapItemReference;
  OptionalRef<MapItemReference> CurrentMapItemReference;
  int cityInListCount = 0;
  int cityActiveCount = 0;
  bool completedAllMaps = false;  ///< Every listed city is opened and the last one's way onward is open too.
  bool activeNewMap = false;      ///< The next city has just been opened.

 private:
  void OnWake() override;
  void ClickItem(MapItemReference& item);

  Ref<CameraMapManager> cameraMapManager;
  Ref<MapInfoDialog> mapInfoDialog;
  Ref<MapLockDialog> mapLockDialog;
  Ref<MapLockDialog> mapComingSoonDialog;
  std::vector<Ref<MapItemReference>> mapItemReferences;
  Ref<MapManager> mapManager;
  Ref<CityManager> cityManager;

  BIND_FIELDS(cameraMapManager, mapInfoDialog, mapLockDialog, mapComingSoonDialog, mapItemReferences, mapManager,
              cityManager)
  BIND_METHODS(OnClickCloseMap)
};

}  // namespace pelmora
