/*
 * Builds the missions list and runs the panels over it. OpenDialog replaces the old rows, then
 * resolves each mission's requirements into references to other rows, which the rows use to lock
 * themselves. A claim raised by a row comes back to OnCheckUnlockChallenges, so that locks
 * depending on it can open. The list of unfinished prerequisites and the sign-up panel are both
 * opened for one row and act on that row's data.
 */
#include "online/missions/mission_dialog.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/device/analytics_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/layout_components.h"
#include "framework/shell/ui_manager.h"
#include "framework/widgets/scroll_to_item.h"
#include "online/missions/mission_id_item.h"
#include "online/missions/mission_item_reference.h"
#include "online/missions/mission_manager.h"
#include "online/missions/mission_requirements.h"
#include "online/registration/warning_game_register_dialog.h"
#include "online/server/server_manager.h"

namespace pelmora {

void MissionDialog::OnWake() {
  dialogObject->SetActive(false);
  missionIdItemDialog->SetActive(false);
  vantrelRegisterDialog->SetActive(false);
}

void MissionDialog::OpenDialog(const MissionsList& list, MissionManager& manager) {
  rect->ScrollToStart();
  _manager = manager;
  dialogObject->SetActive(true);
  // Each old row loses its handler and its object before the vector is cleared, since these
  // references are the only way this dialog reaches them.
  for (size_t i = missionItemReferences.size(); i-- > 0;) {
    const Ref<MissionItemReference> row = missionItemReferences[i];
    if (row) {
      row->OnClaimReward.Remove(this, &MissionDialog::OnCheckUnlockChallenges);
      row->Self().Destroy();
    }
  }
  missionItemReferences.clear();

  const Asset<engine::Sprite> money = Locate<UIManager>()->MoneySprite;
  for (const MissionsDetail& mission : list.missionsList) {
    // Either a player code or a ready text to copy calls for the template with the copy field.
    const bool copies = mission.ShowPlayerCode != 0 || !mission.textToCopy.empty();
    Template& kind = copies ? missionItemHaveCopyTemplate : missionItemTemplate;
    auto& row = kind.Create(*missionItemParent).Get<MissionItemReference>();
    row.Init(mission, manager, *this);
    // Without a sprite from UIManager the row keeps the template's own money picture.
    if (money) row.MoneyImage->SetSprite(money);
    row.OnClaimReward.Add(this, &MissionDialog::OnCheckUnlockChallenges);
    missionItemReferences.push_back(row);
  }

  // This needs a second pass, because a mission may require one that stands later in the list. An
  // id that no row carries adds no prerequisite and so does not lock.
  for (const Ref<MissionItemReference>& row : missionItemReferences) {
    const MissionRequirements needs = MissionRequirements::Parse(row->Detail().requiredMissionIds);
    row->checkPlayerRegister = needs.mobile;
    std::vector<Ref<MissionItemReference>> prerequisites;
    for (const int id : needs.missionIds) {
      for (const Ref<MissionItemReference>& other : missionItemReferences) {
        if (other->Detail().id == id) prerequisites.push_back(other);
      }
    }
    row->CheckIsLock(std::move(prerequisites));
  }

  // A sort still waiting from an earlier opening is stopped, so that only one runs over the new
  // rows.
  sorting.Stop();
  sorting = Start(SortFinishedLast());
  warningNoMission->SetActive(missionItemReferences.empty());
  AnalyticsManager::instance->Custom("Open_Mission");
}

// Each finished row is sent to the end in list order, which keeps their order among themselves:
// finished A, open B, finished C become B, A, C.
Routine MissionDialog::SortFinishedLast() {
  co_await NextFrame();
  for (const Ref<MissionItemReference>& row : missionItemReferences) {
    if (row && row->IsFinished()) row->Self().SetSiblingIndex(missionItemParent->ChildCount() - 1);
  }
}

void MissionDialog::OnClickCloseDialog() {
  OnClickCloseMissionIdDialog();
  vantrelRegisterDialog->SetActive(false);
  dialogObject->SetActive(false);
  // Raised after hiding, so a listener that asks IsOpen gets false.
  OnCloseDialog.Raise();
}

void MissionDialog::OpenMissionIdDialog(MissionItemReference& row) {
  // Entries of an earlier opening go first, or they would stand beside the new ones.
  OnClickCloseMissionIdDialog();
  missionIdItemDialog->SetActive(true);
  for (const Ref<MissionItemReference>& needed : row.Prerequisites()) {
    if (!needed || needed->IsFinished()) continue;
    auto& entry = missionIdItemTemplate.Create(*missionIdItemParent).Get<MissionIdItem>();
    entry.Initialize(needed->Detail());
    entry.OnClickItem.Add(this, &MissionDialog::OnClickMissionIdItem);
    _missionIdItems.push_back(entry);
  }
}

void MissionDialog::OnClickCloseMissionIdDialog() {
  for (const Ref<MissionIdItem>& entry : _missionIdItems) {
    if (!entry) continue;
    entry->OnClickItem.Remove(this, &MissionDialog::OnClickMissionIdItem);
    entry->Self().Destroy();
  }
  _missionIdItems.clear();
  missionIdItemDialog->SetActive(false);
}

void MissionDialog::OnClickMissionIdItem(const MissionsDetail& detail) {
  // The detail belongs to the entry that was touched, and closing destroys that entry, so the id
  // is copied out beforehand.
  const int id = detail.id;
  OnClickCloseMissionIdDialog();
  const auto row = std::ranges::find_if(missionItemReferences, [id](const Ref<MissionItemReference>& candidate) {
    return candidate && candidate->Detail().id == id;
  });
  if (row == missionItemReferences.end()) return;
  const Ref<MissionItemReference> target = *row;
  scrollToItem->ScrollToItemSmooth(target->Self().Get<engine::Rect>(), {this, [target] {
                                                                          if (target) target->CallNotif();
                                                                        }});
}

void MissionDialog::OnCheckUnlockChallenges() {
  for (const Ref<MissionItemReference>& row : missionItemReferences) {
    // The row's own prerequisites are passed back by value, so CheckIsLock gets a copy and not the
    // vector it is about to replace.
    if (row) row->CheckIsLock(row->Prerequisites());
  }
}

void MissionDialog::OnRefreshSize() {
  if (newContentSizeFitter) {
    newContentSizeFitter->Refresh(0.1f);
  } else {
    engine::UpdateLayout();
  }
}

void MissionDialog::OpenVantrelDialog(MissionItemReference& row) {
  missionItemReference = row;
  phoneNumberText->SetText(ServerManager::PlayerServerData->mobile);
  vantrelRegisterDialog->SetActive(true);
}

void MissionDialog::OnClickOpenVantrelRegister() {
  vantrelRegisterDialog->SetActive(false);
  // The row was remembered by OpenVantrelDialog. If it is gone, there is no link to open and
  // nothing to mark.
  if (!missionItemReference) return;
  _manager->OpenUrl(missionItemReference->Detail().actionLink);
  missionItemReference->DoneMission();
}

void MissionDialog::OnClickCloseVantrelRegister() { vantrelRegisterDialog->SetActive(false); }

void MissionDialog::OpenWarningGameRegister() {
  warningGameRegisterDialog->OpenDialog();
  OnClickCloseDialog();
}

}  // namespace pelmora
