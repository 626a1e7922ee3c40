#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class PlayerLevelManager;

/// One row of the level guide. Each time it is shown, it is marked as locked unless the player has reached its level.
class LvlToLvlGuideItem : public Component {
 private:
  void OnWake() override;
  void OnEnable() override;

  int requiredLvl = 1;  ///< As the player sees levels: from 1.
  Ref<Object> lockMark;
  Ref<PlayerLevelManager> playerLevelManager;

  BIND_FIELDS(requiredLvl, lockMark)
};

}  // namespace pelmora
