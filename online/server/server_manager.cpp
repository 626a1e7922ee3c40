/*
 * Runs the server operations for the game's screens and keeps the player's account up to date with
 * the answers. A method usually shows the loading panel, then passes ServerConnection a Reply made
 * by Expect, which reads the text into a record and chooses between success and refusal. ApplyThen
 * and ApplyAfter build the success side, and differ in whether the caller hears before or after
 * the account changes. Refusal, QuietRefusal and Failure build the other outcomes and what the
 * player sees of them. Once an account has been loaded, OnFrame also uploads the player's data at
 * intervals.
 */
#include "online/server/server_manager.h"

#include "engine/data/scenes.h"
#include "engine/scene/guard.h"
#include "engine/ui/vector_image.h"
#include "framework/toasts/toast_manager.h"
#include "online/server/account_updates.h"
#include "platform/json/records.h"

namespace pelmora {
namespace {

constexpr const char* kStartUpScene = "Splash Screen";

/// The error leaves the text out, since it may hold the account's secret.
template <class Record>
Record ReadAnswer(const std::string& text) {
  std::optional<Record> record = platform::ParseJson<Record>(text);
  // Thrown while the HTTP layer is handing the answer over, which then calls the failure callback.
  // An unreadable answer thus ends as if none had come.
  if (!record) throw std::runtime_error(fmt::format("The server's answer is no {}", engine::kTypeName<Record>));
  return std::move(*record);
}

}  // namespace

// The account is changed before the event, so that listeners read the new values. The flag lets
// OnFrame begin its uploads, which must not start before the server has told of an account.
template <class Record>
void ServerManager::SetPlayerData(const Record& record) {
  UpdateAccount(*PlayerServerData, record);
  firstDataLoaded = true;
  OnPlayerDataLoaded.Raise();
}

// Gives a request its three ends: success, refusal with the server's code, or failure. Whatever
// throws inside onAnswer, onSuccess included, makes the HTTP layer run onFailed as well, so a
// caller can hear a success and then a failure.
template <class Record, class Function>
ServerManager::Reply ServerManager::Expect(Function onSuccess, OnCode onRefused, Callback<> onFailed) {
  const auto onAnswer = [onSuccess, onRefused](const std::string& text) {
    const auto record = ReadAnswer<Record>(text);
    if (record.success) {
      onSuccess(record);
    } else {
      onRefused(record.errorCode);
    }
  };
  return {{this, onAnswer}, onFailed};
}

// A ranking carries no success flag, so being readable is the only test. Text that cannot be
// parsed is reported as a refusal with kNoAnswer, where Expect would have made a failure of it.
template <class Ranking>
ServerManager::Reply ServerManager::ExpectRanking(OnRecord<Ranking> onSuccess, OnCode onError, Callback<> onFailed) {
  const auto onAnswer = [this, onSuccess, onError](const std::string& text) {
    HideLoadingPanel();
    if (const std::optional<Ranking> ranking = platform::ParseJson<Ranking>(text)) {
      onSuccess(*ranking);
    } else {
      Refusal(onError)(kNoAnswer);
    }
  };
  return {{this, onAnswer}, Failure(onFailed)};
}

// For callers that want to find the account already updated and the panel gone. Wrapping onSuccess
// in OnRecord lets a callback without parameters serve as well as one that takes the record.
template <class Record, class Then>
auto ServerManager::ApplyThen(Then onSuccess) {
  return [this, then = OnRecord<Record>(this, onSuccess)](const Record& record) {
    SetPlayerData(record);
    HideLoadingPanel();
    then(record);
  };
}

// For callers that must still see the old account, for instance to compare it with the record. If
// the caller throws, the account is left unchanged and the request goes on to its failure.
template <class Record, class First>
auto ServerManager::ApplyAfter(First onSuccess) {
  return [this, first = OnRecord<Record>(this, onSuccess)](const Record& record) {
    first(record);
    SetPlayerData(record);
    HideLoadingPanel();
  };
}

// A caller's fault must not leave the player behind the loading panel, hence the guards.
ServerManager::OnCode ServerManager::Refusal(OnCode onError, bool isUnseen) {
  // The caller hears first, then the player is told. An unseen request, one made in the
  // background, opens no toast or dialog at all, not even for maintenance.
  const auto refuse = [this, onError, isUnseen](int code) {
    engine::Guarded([&] { onError(code); });
    if (!isUnseen) ErrorConnection(code, true);
  };
  return {this, refuse};
}

Callback<> ServerManager::Failure(Callback<> onFailed, bool isUnseen) {
  // Follows the same order as Refusal: the caller first, then OnError unless the request is
  // unseen.
  const auto fail = [this, onFailed, isUnseen] {
    engine::Guarded(onFailed);
    if (!isUnseen) OnError();
  };
  return {this, fail};
}

// Differs from Refusal in three ways: the panel and dialogs are dealt with before the caller, no
// toast appears for kNoAnswer, and the caller is not guarded. A throw from onError therefore leads
// on to the failure callback.
ServerManager::OnCode ServerManager::QuietRefusal(OnCode onError) {
  const auto refuse = [this, onError](int code) {
    ErrorConnection(code, false);
    onError(code);
  };
  return {this, refuse};
}

void ServerManager::ShowLoadingPanel() {
  loadingPanel->SetActive(true);
  animatedImage->Play();
  closeButtonObject->SetActive(false);
}

void ServerManager::HideLoadingPanel() {
  loadingPanel->SetActive(false);
  animatedImage->Stop();
}

// The panel goes whatever the code. `allError` decides only about the toast; the dialogs for
// maintenance and a new version open either way. Any other code shows nothing here, so telling the
// player about it is left to the caller's own handler.
void ServerManager::ErrorConnection(int errorIndex, bool allError) {
  HideLoadingPanel();
  if (errorIndex == kNoAnswer && allError) ToastManager::instance->PlayToast(ToastTextType::ConnectFiled);
  if (errorIndex == kUnderMaintenance) serverUnderMaintenanceDialog->SetActive(true);
  if (errorIndex == kNewVersionNeeded) NewVersionDialog->SetActive(true);
}

void ServerManager::OnFrame() {
  // The timer stands still while any of these holds, so the wait is counted from the end of the
  // last upload and not from its start.
  if (!firstDataLoaded || connectingForUpdateData || !LocalIp->iran) return;
  timer += engine::kFrameSeconds;
  if (timer < TimeUpdateData) return;
  // Reset before the call, so that an upload that throws is tried again after a full interval and
  // not on the next frame.
  timer = 0;
  PlayerUpdateData();
}

void ServerManager::PlayerRegister(OnRecord<PlayerRegisterResult> onSuccess, OnCode onError, Callback<> onFailed) {
  const auto succeed = [this, onSuccess](const PlayerRegisterResult& record) {
    *firstLogin = true;
    // Raises OnPlayerDataLoaded, so `firstLogin` has to be set before it for listeners to see it.
    SetPlayerData(record);
    onSuccess(record);
  };
  // The failure callback is passed on bare here, so without an answer the player sees nothing from
  // this class; a refusal still shows its dialogs.
  serverConnection.PlayerRegister(Expect<PlayerRegisterResult>(succeed, Refusal(onError), onFailed));
}

void ServerManager::PlayerLogin(OnRecord<PlayerLoginResult> onSuccess, OnCode onError, Callback<> onFailed) {
  const auto succeed = [this, onSuccess](const PlayerLoginResult& record) {
    SetPlayerData(record);
    onSuccess(record);
  };
  serverConnection.PlayerLogin(Expect<PlayerLoginResult>(succeed, Refusal(onError), onFailed));
}

// Uploads the player's data without the loading panel. The flag keeps OnFrame from starting a
// second upload, so each way out has to clear it: success, refusal, failure and a throw.
void ServerManager::PlayerUpdateData() {
  const auto end = [this] { connectingForUpdateData = false; };
  const auto succeed = [this, end](const PlayerUpdateDataResult& record) {
    SetPlayerData(record);
    // Counts only uploads that the server accepted and whose data has been applied.
    ++uploadsTaken;
    end();
  };
  // Must come before the call. Offline, the failure runs inside it and clears the flag; set
  // afterwards, the flag would stay true and no timed upload would follow.
  connectingForUpdateData = true;
  try {
    serverConnection.PlayerUpdateData(Expect<PlayerUpdateDataResult>(succeed, QuietRefusal({this, end}), {this, end}));
  } catch (...) {
    end();  // One form that cannot be built must not end all later uploads.
    throw;
  }
}

void ServerManager::PlayerProfileEdit(const std::string& name, int avatarId, Callback<> onSuccess, OnCode onError,
                                      Callback<> onFailed) {
  const auto succeed = [this, name, avatarId, onSuccess](const RequestResult&) {
    // The answer holds no account data, so what was sent is copied in once the server has accepted
    // it. The lambda keeps its own copies, as it runs after this method has returned.
    PlayerServerData->nickName = name;
    PlayerServerData->avatarId = avatarId;
    OnPlayerDataLoaded.Raise();
    HideLoadingPanel();
    onSuccess();
  };
  ShowLoadingPanel();
  serverConnection.PlayerProfileEdit(name, avatarId,
                                     Expect<RequestResult>(succeed, Refusal(onError), Failure(onFailed)));
}

void ServerManager::PlayerReferralCode(const std::string& code, Callback<> onSuccess, OnCode onError,
                                       Callback<> onFailed) {
  const auto succeed = [this, onSuccess](const RequestResult&) {
    HideLoadingPanel();
    onSuccess();
  };
  ShowLoadingPanel();
  serverConnection.PlayerReferralCode(code, Expect<RequestResult>(succeed, Refusal(onError), Failure(onFailed)));
}

void ServerManager::PlayerPhoneCheck(const std::string& phoneNumber, int gender, int age, bool recovery,
                                     Callback<int64_t> onSuccess, OnCode onError, Callback<> onFailed) {
  const auto succeed = [this, phoneNumber, gender, age, onSuccess](const PhoneCheckResult& record) {
    // As with the profile, the accepted values are taken from the request. From the answer comes
    // only the remaining time, which goes to the caller.
    PlayerServerData->mobile = phoneNumber;
    PlayerServerData->gender = gender;
    PlayerServerData->age = age;
    OnPlayerDataLoaded.Raise();
    HideLoadingPanel();
    onSuccess(record.remainingTime);
  };
  ShowLoadingPanel();
  serverConnection.PlayerPhoneCheck(phoneNumber, gender, age, recovery,
                                    Expect<PhoneCheckResult>(succeed, Refusal(onError), Failure(onFailed)));
}

void ServerManager::PlayerPhoneRegister(const std::string& code, bool recovery, Callback<> onSuccess, OnCode onError,
                                        Callback<> onFailed) {
  using Record = PhoneRegisteredResult;
  const auto succeed = [recovery, apply = ApplyThen<Record>(onSuccess)](const Record& record) {
    // Recovery brings back another account's data, so the game goes through its start-up scene
    // again. The record is stored before the scene is asked for, so that it is there to be picked
    // up. The account is then applied as in a plain registration.
    if (recovery) {
      *RecoveryData = record;
      Service<engine::Scenes>().Load(kStartUpScene);
    }
    apply(record);
  };
  ShowLoadingPanel();
  serverConnection.PlayerPhoneRegister(code, recovery, Expect<Record>(succeed, Refusal(onError), Failure(onFailed)));
}

void ServerManager::CheckSystemMission(OnRecord<CheckForSystemMission> onSuccess, Callback<> onFailed) {
  using Record = CheckForSystemMission;
  ShowLoadingPanel();
  // The caller has no callback for a refusal; the player learns of it through ErrorConnection
  // alone.
  serverConnection.CheckForSystemMission(Expect<Record>(ApplyAfter<Record>(onSuccess), Refusal({}), Failure(onFailed)));
}

void ServerManager::GetMainRanking(OnRecord<MainRanking> onSuccess, OnCode onError, Callback<> onFailed) {
  ShowLoadingPanel();
  // Rankings go to the caller only and leave the account as it is.
  serverConnection.MainRanking(ExpectRanking<MainRanking>(onSuccess, onError, onFailed));
}

void ServerManager::GetSeasonRanking(OnRecord<SeasonRanking> onSuccess, OnCode onError, Callback<> onFailed) {
  ShowLoadingPanel();
  serverConnection.SeasonRanking(ExpectRanking<SeasonRanking>(onSuccess, onError, onFailed));
}

void ServerManager::GetFriendsList(OnRecord<FriendsList> onSuccess, OnCode onError, Callback<> onFailed) {
  using Record = FriendsList;
  ShowLoadingPanel();
  serverConnection.FriendsList(Expect<Record>(ApplyAfter<Record>(onSuccess), Refusal(onError), Failure(onFailed)));
}

// The list is plain text and so bypasses Expect, and no loading panel is shown.
void ServerManager::GetWinnerLottery(OnRecord<std::string> onSuccess, OnCode onError, Callback<> onFailed) {
  const auto onAnswer = [onSuccess, onError](const std::string& text) {
    try {
      // Caught here and not left to the HTTP layer, so that a text the caller cannot read arrives
      // as kNoAnswer in onError and does not become a failure.
      onSuccess(text);
    } catch (const std::exception& error) {
      log::Warning("The lottery's winners cannot be read: {}", error.what());
      onError(kNoAnswer);
    }
  };
  serverConnection.WinnerLottery({{this, onAnswer}, onFailed});
}

void ServerManager::GetNewsList(OnRecord<GetNewsListResult> onSuccess, Callback<> onFailed, bool firstLoad) {
  using Record = GetNewsListResult;
  // The first load happens unseen: no panel now, and no toast or dialog if it goes wrong.
  if (!firstLoad) ShowLoadingPanel();
  serverConnection.GetNewsList(
      Expect<Record>(ApplyAfter<Record>(onSuccess), Refusal({}, firstLoad), Failure(onFailed, firstLoad)));
}

// The record's name needs its namespace, because inside the class the method of the same name
// hides it.
void ServerManager::MissionsList(OnRecord<pelmora::MissionsList> onSuccess, OnCode onError, Callback<> onFailed,
                                 bool firstLoad) {
  using Record = pelmora::MissionsList;
  if (!firstLoad) ShowLoadingPanel();
  serverConnection.GetMissionsList(
      Expect<Record>(ApplyThen<Record>(onSuccess), Refusal(onError, firstLoad), Failure(onFailed, firstLoad)));
}

void ServerManager::PlayerMissionFinished(const MissionsDetail& details, const std::string& validCode,
                                          OnRecord<MissionStatus> onSuccess, OnCode onError, Callback<> onFailed) {
  using Record = MissionStatus;
  // Refusal without the toast: the caller still goes first and is guarded, and the dialogs for
  // maintenance and a new version still open.
  const auto refuse = [this, onError](int code) {
    engine::Guarded([&] { onError(code); });
    ErrorConnection(code, false);
  };
  ShowLoadingPanel();
  serverConnection.PlayerMissionFinished(
      details.id, validCode, Expect<Record>(ApplyThen<Record>(onSuccess), {this, refuse}, Failure(onFailed)));
}

void ServerManager::PlayerClaimMissionReward(const MissionsDetail& details, OnRecord<MissionStatus> onSuccess,
                                             OnCode onError, Callback<> onFailed) {
  using Record = MissionStatus;
  ShowLoadingPanel();
  serverConnection.PlayerClaimMissionReward(
      details.id, Expect<Record>(ApplyThen<Record>(onSuccess), Refusal(onError), Failure(onFailed)));
}

void ServerManager::UpgradeVantrelPower(VanrelPowerType power, Callback<> onSuccess, OnCode onError,
                                        Callback<> onFailed) {
  using Record = UpgradeVantrelPowerResult;
  ShowLoadingPanel();
  serverConnection.UpgradeVantrelPower(
      power, Expect<Record>(ApplyThen<Record>(onSuccess), Refusal(onError), Failure(onFailed)));
}

// Shows no panel, yet a refusal or failure is made known to the player.
void ServerManager::PlayerEarnedCrypto(int count, int cityIndex, Callback<> onSuccess, OnCode onError,
                                       Callback<> onFailed) {
  const auto succeed = [this, onSuccess](const PlayerEarnedPoint& record) {
    SetPlayerData(record);
    onSuccess();
  };
  serverConnection.PlayerEarnedPoint(count, cityIndex,
                                     Expect<PlayerEarnedPoint>(succeed, Refusal(onError), Failure(onFailed)));
}

void ServerManager::ActivateSpecialItems(int cost, CostType costType, const std::string& type, const std::string& name,
                                         Callback<> onSuccess, OnCode onError) {
  using Record = ActivateSpecialItemsResult;
  ShowLoadingPanel();
  // There is no failure callback to pass on, so a request without a usable answer ends in OnError
  // alone.
  serverConnection.ActivateSpecialItems(cost, costType, type, name,
                                        Expect<Record>(ApplyThen<Record>(onSuccess), Refusal(onError), Failure({})));
}

void ServerManager::PlayerEarnedGem(int count, Callback<> onSuccess, Callback<> onError) {
  using Record = PlayerEarnedGemResult;
  ShowLoadingPanel();
  serverConnection.PlayerEarnedGem(
      count, Expect<Record>(ApplyAfter<Record>(onSuccess), Refusal({this, onError}), Failure({})));
}

void ServerManager::IAB_ShopItemsDetails(OnRecord<IAB_ShopItemsDetailsResult> onSuccess, Callback<> onFailed,
                                         bool firstLoad) {
  using Record = IAB_ShopItemsDetailsResult;
  const auto succeed = [this, onSuccess](const Record& record) {
    // The record goes to the caller alone; the account is not updated from it.
    onSuccess(record);
    HideLoadingPanel();
  };
  if (!firstLoad) ShowLoadingPanel();
  serverConnection.IAB_ShopItemsDetailsResult(
      Expect<Record>(succeed, Refusal({}, firstLoad), Failure(onFailed, firstLoad)));
}

// Takes onFailed before onError, the reverse of most methods here. A refusal reaches onError after
// the panel has gone, and without a toast.
void ServerManager::IAB_SendPurchase(const std::string& productId, const std::string& orderId,
                                     OnRecord<IAB_SendPurchaseResult> onSuccess, Callback<> onFailed, OnCode onError) {
  using Record = IAB_SendPurchaseResult;
  ShowLoadingPanel();
  serverConnection.IAB_SendPurchaseResult(
      productId, orderId, Expect<Record>(ApplyAfter<Record>(onSuccess), QuietRefusal(onError), Failure(onFailed)));
}

void ServerManager::GetLimitedRewardsList(OnRecord<LimitedRewardList> onSuccess, Callback<> onFailed, bool firstLoad) {
  using Record = LimitedRewardList;
  const auto succeed = [this, onSuccess](const Record& record) {
    onSuccess(record);
    HideLoadingPanel();
  };
  // A refusal ends the read as a failure does: a player frozen on a spot until the dialog opens must walk again.
  const auto refused = [onFailed](int) {
    // The callback may be empty, hence the test.
    if (onFailed) onFailed();
  };
  if (!firstLoad) ShowLoadingPanel();
  serverConnection.GetLimitedRewardsList(
      Expect<Record>(succeed, Refusal({this, refused}, firstLoad), Failure(onFailed, firstLoad)));
}

void ServerManager::PlayerClaimLimitedReward(int id, OnRecord<ClaimLimitedReward> onSuccess, OnCode onFailed) {
  using Record = ClaimLimitedReward;
  // Refusal and failure share one callback here, and code 0 stands for the failure.
  const auto fail = [onFailed] { onFailed(0); };
  ShowLoadingPanel();
  serverConnection.PlayerClaimLimitedReward(
      id, Expect<Record>(ApplyAfter<Record>(onSuccess), QuietRefusal(onFailed), Failure({this, fail})));
}

}  // namespace pelmora
