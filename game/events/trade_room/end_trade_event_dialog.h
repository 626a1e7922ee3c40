#pragma once

#include "framework/actions/game_actions_manager.h"
#include "framework/vocabulary.h"

namespace engine {
class Label;
}

namespace pelmora {

/// Shows, once a trade is over, the coins and money that went into the room and what came out of it.
class EndTradeEventDialog : public Component {
 public:
  /// Writes the four numbers and shows the dialog when the action queue lets it.
  void Show(int beforeItemCount, int beforeMoneyCount, int afterItemCount, int afterMoneyCount);
  void OnClickCloseDialog();

  bool IsOpen() const { return dialogObject->IsActive(); }

 private:
  void OnWake() override;
  void Open();

  Ref<Object> dialogObject;
  Ref<engine::Label> beforeItemCountText;
  Ref<engine::Label> beforeMoneyCountText;
  Ref<engine::Label> afterItemCountText;
  Ref<engine::Label> afterMoneyCountText;

  GameActionReference gameActionReference{GameActionType::OpenDialog};

  BIND_FIELDS(dialogObject, beforeItemCountText, beforeMoneyCountText, afterItemCountText, afterMoneyCountText)
  BIND_METHODS(OnClickCloseDialog)
};

}  // namespace pelmora
