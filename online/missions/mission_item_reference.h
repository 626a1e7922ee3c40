#pragma once

#include <vector>
#include "framework/vocabulary.h"

#include "online/pictures/remote_picture.h"
#include "online/server/community_answers.h"

namespace engine {
class Image;
class Label;
class Pop;
class TextInput;
}  // namespace engine

namespace pelmora {

class MissionDialog;
class MissionManager;

/// One row of the missions dialog: the mission's picture, texts and reward, and its buttons from going to the target
/// through reporting it (with a code where it asks for one) to claiming the reward, with a lock while missions that it
/// needs are unfinished.
class MissionItemReference : public Component {
 public:
  /// The view of one kind of reward.
  struct RewardReference {
    Ref<Object> rewardObject;
    Ref<engine::Label> rewardText;

    BIND_FIELDS(rewardObject, rewardText)
  };

  void Init(const MissionsDetail& detail, MissionManager& manager, MissionDialog& dialog);
  void CheckIsLock(std::vector<Ref<MissionItemReference>> prerequisites);
  const std::vector<Ref<MissionItemReference>>& Prerequisites() const { return missionItemReferences; }

  /// Claimed or expired.
  bool IsFinished() const;
  bool IsLocked() const;

  void OnClickGoChallenge();
  void OnClickSendCode();
  void OnClickClaimReward();
  void OnClickLock();
  void OnClickOpenDescription();
  void CopyReferralCode();
  void OpenUrl();
  void OpenVantrelDialog();

  /// Gone to the target: the report button replaces the go button.
  void DoneMission();
  void CallNotif();

  const MissionsDetail& Detail() const { return _detail; }
  Ref<engine::Image> MoneyImage;

  bool checkPlayerRegister = false;
  Event<> OnClaimReward;

 private:
  void OnEnable() override;
  void SetDescription();
  void UpdateDialog();
  void ShowRewards();
  Routine ClaimCountdown(int64_t seconds);
  void OnSuccessCheckChallenge(const MissionStatus& status);
  void OnErrorGoChallenge(int code);
  void OnSuccessCheckClaimChallenge(const MissionStatus& status);
  void OnErrorClaimReward(int code);
  void ClaimReward();
  void ShowClaimed();
  /// The line of buttons takes room only while something in it shows.
  void FitButtons();

  OptionalRef<engine::Pop> _animator;
  RewardReference rewardReferencesVantrel;
  RewardReference rewardReferencesMoney;
  RewardReference rewardReferencesGem;
  Ref<engine::Image> icon;
  OptionalRef<Object> iconObject;  ///< Shown once the picture has come, over the template's own.
  Ref<engine::Label> titleText;
  Ref<engine::Label> actionBtnText;
  Ref<engine::Label> descriptionText;
  Ref<engine::Label> claimRemainingTimeText;
  Ref<engine::TextInput> codeInputField;
  Ref<Object> openIcon;
  Ref<Object> doneButton;
  Ref<Object> goButton;
  Ref<Object> enterCodeDialog;
  Ref<Object> expiredDialog;
  Ref<Object> readyDialog;
  Ref<Object> alreadyClaimDialog;
  Ref<Object> remainingTime;
  Ref<Object> claimRemainingTime;
  Ref<Object> textDescription;
  OptionalRef<engine::Label> copyText;
  Ref<Object> lockObject;

  MissionsDetail _detail;
  Ref<MissionManager> missionManager;
  Ref<MissionDialog> missionDialog;
  std::vector<Ref<MissionItemReference>> missionItemReferences;
  RoutineHandle countdown;
  bool _isDescriptionOpen = false;
  bool initialized = false;
  RemotePicture picture;

  BIND_FIELDS(_animator, rewardReferencesVantrel, rewardReferencesMoney, rewardReferencesGem, icon, iconObject,
              titleText, actionBtnText, descriptionText, claimRemainingTimeText, codeInputField, openIcon, doneButton,
              goButton, enterCodeDialog, expiredDialog, readyDialog, alreadyClaimDialog, remainingTime,
              claimRemainingTime, textDescription, copyText, lockObject, MoneyImage)
  BIND_METHODS(OnClickGoChallenge, OnClickSendCode, OnClickClaimReward, OnClickLock, OnClickOpenDescription,
               CopyReferralCode, OpenUrl, OpenVantrelDialog)
};

}  // namespace pelmora
