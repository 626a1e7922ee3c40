#pragma once

#include <string_view>
#include <vector>
#include "framework/vocabulary.h"

#include "online/server/shop_answers.h"

namespace pelmora {

class LimitedPrizesDialog;
class PhoneRegisterDialog;
class ServerManager;
class WarningVantrelRegisterDialog;

/// The limited prizes of the region-bound edition: the badge for a prize not seen yet, the heads-up button once a
/// prize spot stands, and the reads of the list that open the dialog.
class LimitedPrizesManager : public Component {
 public:
  static constexpr std::string_view CheckNewLimitedRewardKey = "CheckNewLimitedRewardKey";

  void OnClickOpenDialog() { OpenDialog({}); }
  void OpenDialog(Callback<> failedAction);
  void SetMissionPlaceController();

  /// True when the player has a confirmed phone and a payment-platform account; otherwise leads to what is missing.
  bool CheckPlayerRegister();

  Event<bool> OnDialogState;

 private:
  void OnWake() override;
  void OnFirstRun() override;
  void OnCheckNewLimitedRewards(const LimitedRewardList& list);
  void OnSuccessOpenDialog(const LimitedRewardList& list);
  void OnCloseDialog() { OnDialogState.Raise(false); }
  void ShowBadges(bool shown);

  Ref<LimitedPrizesDialog> limitedPrizesDialog;
  Ref<PhoneRegisterDialog> phoneRegisterDialog;
  Ref<WarningVantrelRegisterDialog> warningVantrelRegisterDialog;
  Ref<Object> openLimitedRewardDialogButton;
  std::vector<Ref<Object>> readyObjects;
  Ref<ServerManager> serverManager;

  BIND_FIELDS(limitedPrizesDialog, phoneRegisterDialog, warningVantrelRegisterDialog, openLimitedRewardDialogButton,
              readyObjects)
  BIND_METHODS(OnClickOpenDialog)
};

}  // namespace pelmora
