#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "framework/vocabulary.h"

#include "online/server/community_answers.h"

namespace pelmora {

class MissionDialog;
class RatingDialog;
class ServerManager;

/// The missions of the region-bound edition: the heads-up button and its badge, the dialog opened from it, the city's
/// spot or the not-enough dialog, and the server's report and claim of each mission.
class MissionManager : public Component {
 public:
  static constexpr std::string_view CheckNewMissionKey = "CheckNewMissionKey";

  void OnClickOpenDialog() { OpenDialog({}); }
  void OpenDialog(Callback<> failedAction);
  void SetMissionPlaceController();
  void CheckNotification(const std::vector<MissionsDetail>& missions, bool save);

  void GoChallenge(const MissionsDetail& detail, const std::string& validCode, Callback<const MissionStatus&> onSuccess,
                   Callback<int> onError);
  void ClaimChallenge(const MissionsDetail& detail, Callback<const MissionStatus&> onSuccess, Callback<int> onError);

  /// What a claimed reward does on the device.
  void ClaimMissionReward(const MissionsDetail& detail);

  void OpenUrl(const std::string& url);
  void OpenRatingDialog();

  const MissionsList& LastList() const { return missionsList; }

  Event<bool> OnStateMissionDialog;

 private:
  void OnWake() override;
  void OnFirstRun() override;
  void OnsuccessGetMissions(const MissionsList& list);
  void OnCloseMissionDialog() { OnStateMissionDialog.Raise(false); }
  void ShowBadges(bool shown);

  Ref<RatingDialog> ratingDialogObject;
  Ref<Object> openMissionDialogButton;
  Ref<MissionDialog> missionDialog;
  std::vector<Ref<Object>> missionRewardReadyObjects;
  MissionsList missionsList;
  Ref<ServerManager> serverManager;

  BIND_FIELDS(ratingDialogObject, openMissionDialogButton, missionDialog, missionRewardReadyObjects)
  BIND_METHODS(OnClickOpenDialog)
};

}  // namespace pelmora
