#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class ArrowLine;
class Player;

/// Shows the scene's one guide line. Showing it again moves it.
class ArrowLineManager : public Component {
 public:
  void ShowArrowFromPlayer(Ref<Object> destinationTransform);
  void ShowArrow(Ref<Object> originTransform, Ref<Object> destinationTransform);
  void HideArrow();

  /// The line keeps the colour of its template.
  void SetArrowColor(Color) {}

  /// A line from the player is shown.
  bool IsActive() const { return isActive; }

 private:
  void OnWake() override;

  Template lineTemplate;
  Ref<Player> player;
  Ref<ArrowLine> arrowLine;  ///< Made at first use.
  bool isActive = false;

  BIND_FIELDS(lineTemplate)
};

}  // namespace pelmora
