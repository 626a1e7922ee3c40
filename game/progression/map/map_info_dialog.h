#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

class CityManager;
class MapItemReference;
class MapItemsController;

/// The dialog of an opened city on the map: its name, what its coins are worth in the region-bound edition, and the
/// button to go there.
class MapInfoDialog : public Component {
 public:
  void Initialize(MapItemsController& controller);
  void Show(MapItemReference& item);
  void OnClickEnterToCity();
  void OnClickCloseDialog();

  /// How many percent more brand points a coin item is worth in the city of that index than in the first; 0 when the
  /// server has not told the base.
  static int ExtraScorePercent(int pointsPerCryptoBase, int mapPointsPerCryptoBonus, int index);

 private:
  Ref<engine::Label> cityName, scorePerCryptoText, extraScoreText;
  Ref<engine::Image> cryptoIcon;
  Ref<Object> extraScoreTextObject, scorePerCryptoTextObject, enterButtonObject, selectedButtonObject,
      firstEnterButtonObject;
  Ref<Object> dialog;

  Ref<MapItemsController> mapItemsController;
  OptionalRef<MapItemReference> mapItemReference;
  Ref<CityManager> cityManager;

  BIND_FIELDS(cityName, scorePerCryptoText, extraScoreText, cryptoIcon, extraScoreTextObject, scorePerCryptoTextObject,
              enterButtonObject, selectedButtonObject, firstEnterButtonObject, dialog, cityManager)
  BIND_METHODS(OnClickEnterToCity, OnClickCloseDialog)
};

}  // namespace pelmora
