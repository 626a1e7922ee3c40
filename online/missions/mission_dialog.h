#pragma once

#include <vector>
#include "framework/vocabulary.h"

#include "online/server/community_answers.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace pelmora {

class MissionIdItem;
class MissionItemReference;
class MissionManager;
class NewContentSizeFitter;
class ScrollToItem;
class WarningGameRegisterDialog;

/// The missions list: a row for each mission, finished ones last, with the list of what a locked mission waits for
/// and the payment platform's sign-up panel.
class MissionDialog : public Component {
 public:
  void OpenDialog(const MissionsList& list, MissionManager& manager);
  void OnClickCloseDialog();

  void OpenMissionIdDialog(MissionItemReference& row);
  void OnClickCloseMissionIdDialog();
  void OnClickMissionIdItem(const MissionsDetail& detail);

  /// After a claim: every lock is looked at again.
  void OnCheckUnlockChallenges();
  void OnRefreshSize();

  void OpenVantrelDialog(MissionItemReference& row);
  void OnClickOpenVantrelRegister();
  void OnClickCloseVantrelRegister();

  /// A mission that needs a phone number, and the player has none confirmed.
  void OpenWarningGameRegister();

  bool IsOpen() const { return dialogObject->IsActive(); }
  const std::vector<Ref<MissionItemReference>>& Rows() const { return missionItemReferences; }

  Event<> OnCloseDialog;

 private:
  void OnWake() override;
  Routine SortFinishedLast();

  Ref<Object> vantrelRegisterDialog;
  Ref<engine::Label> phoneNumberText;
  Ref<Object> dialogObject;
  Template missionItemTemplate;
  Template missionItemHaveCopyTemplate;
  Ref<Object> warningNoMission;
  Ref<Object> missionItemParent;
  Ref<engine::ScrollView> rect;
  OptionalRef<NewContentSizeFitter> newContentSizeFitter;
  Ref<ScrollToItem> scrollToItem;
  Ref<WarningGameRegisterDialog> warningGameRegisterDialog;
  Ref<Object> missionIdItemDialog;
  Ref<Object> missionIdItemParent;
  Template missionIdItemTemplate;

  std::vector<Ref<MissionItemReference>> missionItemReferences;
  Ref<MissionManager> _manager;
  OptionalRef<MissionItemReference> missionItemReference;
  std::vector<Ref<MissionIdItem>> _missionIdItems;
  RoutineHandle sorting;

  BIND_FIELDS(vantrelRegisterDialog, phoneNumberText, dialogObject, missionItemTemplate, missionItemHaveCopyTemplate,
              warningNoMission, missionItemParent, rect, newContentSizeFitter, scrollToItem, warningGameRegisterDialog,
              missionIdItemDialog, missionIdItemParent, missionIdItemTemplate)
  BIND_METHODS(OnClickCloseDialog, OnClickCloseMissionIdDialog, OnClickOpenVantrelRegister, OnClickCloseVantrelRegister)
};

}  // namespace pelmora
