#include "framework/shell/splash_screen_manager.h"

#include <algorithm>

#include "engine/data/scenes.h"
#include "engine/ui/image.h"
#include "framework/device/analytics_manager.h"
#include "framework/device/keslin_android_helper.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/kept_accounts.h"
#include "framework/shell/logo_motion_scene_manager.h"
#include "framework/shell/recovered_store.h"
#include "framework/shell/select_language_dialog.h"
#include "framework/widgets/progress_bar.h"
#include "online/registration/phone_register_dialog.h"
#include "online/registration/rules_and_regulations_dialog.h"
#include "online/server/account_updates.h"
#include "online/server/attribution.h"
#include "online/server/server_manager.h"
#include "online/store/in_app_market_service.h"
#include "platform/device.h"
#include "platform/json/json.h"

namespace pelmora {
namespace {

constexpr const char* kGameScene = "GamePlay 1";
constexpr const char* kIntroScene = "Video Player";
constexpr float kHalfway = 50, kWhole = 100;
constexpr float kShortestFakeSeconds = 0.5f, kLongestFakeSeconds = 2, kLastStretchSeconds = 0.5f;
constexpr float kRecoverySeconds = 10;
constexpr int kFirstCityId = 0;

const std::optional<PhoneRegisteredResult>& Recovery() { return *ServerManager::RecoveryData; }

/// What the server kept of a recovered account's store, if it is one.
std::optional<platform::Json> FullSaveOf(const PhoneRegisteredResult& answer) {
  std::optional<platform::Json> values = platform::Json::Parse(answer.playerFullData);
  if (values && values->As<platform::Json::Object>()) return values;
  return std::nullopt;
}

/// The recovered account's whole store, if what the server kept of it is one.
bool HasFullSave() { return Recovery() && FullSaveOf(*Recovery()); }

/// Whether the account that the device plays with is the one that `answer` brings back, with a further key.
bool PlaysRecoveredAccount(const PhoneRegisteredResult& answer) {
  const platform::Json* id = SaveManager::Values().Find(SaveManager::USER_ID);
  return id && *id == platform::Json(answer.playerId);
}

/// The store that a recovery takes over: the recovered one, with the accounts that this device keeps aside and the
/// one that it plays with, unless that is the recovered one, kept beside its own. Nothing when it is no store, or has
/// no room for them all: one of them would be lost.
std::optional<platform::Json> StoreToTakeOver(const PhoneRegisteredResult& answer) {
  std::optional<platform::Json> values = FullSaveOf(answer);
  if (!values) return std::nullopt;
  std::vector<KeptAccount> accounts = KeptAccounts(SaveManager::Values());
  if (!PlaysRecoveredAccount(answer)) accounts.push_back(AccountInPlay(SaveManager::Values()));
  if (!KeepAccounts(*values, accounts)) return std::nullopt;
  return values;
}

/// What a recovery of the account alone writes over, and so keeps aside first: the id and the key that the device
/// plays with, unless that is the recovered account.
std::vector<SaveManager::Key> ReplacedByTheAccountAlone(const PhoneRegisteredResult& answer) {
  std::vector<SaveManager::Key> replaced;
  if (PlaysRecoveredAccount(answer)) return replaced;
  for (const auto& [key, value] : AccountInPlay(SaveManager::Values())) {
    if (key == SaveManager::USER_ID || key == SaveManager::SECRET_KEY) replaced.push_back(key);
  }
  return replaced;
}

/// Thrown when the device has no more room to keep an account aside.
struct NoRoomAside {};

/// The account that the device holds is kept beside what registration writes, before anything is saved over it: by a
/// player's choice after the server refused it, or when its id could not be read. All of it in one commit, or none.
bool KeepAccountAside() {
  try {
    SaveManager::SaveTogether([&] {
      for (const auto& [key, value] : AccountInPlay(SaveManager::Values())) {
        if (!SaveManager::KeepAside(key)) throw NoRoomAside{};
      }
    });
    return true;
  } catch (const NoRoomAside&) {
    return false;
  }
}

LocalIp StoredLocalIp() { return SaveManager::Load(SaveManager::Local_IP_Data, LocalIp{}); }

}  // namespace

// Until the account is back in place. What was brought back is let go of then, so that a later start-up is a plain one.
bool SplashScreenManager::IsRecovering() const {
  return *PhoneRegisterDialog::PlayerAccountRecovery && Recovery().has_value();
}

void SplashScreenManager::OnWake() {
  endAccountRecovery = false;
  if (IsRecovering()) {
    logoMotionSceneManager->OnEndLogoMotion.Add(this, &SplashScreenManager::PlayerEnterConnection);
    serverManager = Locate<ServerManager>();
    loadingPanel->SetActive(true);
    if (const std::optional<std::string> refusal = RecoveryRefusal(*Recovery())) {
      RefuseRecovery(*refusal);
    } else if (!HasFullSave()) {
      RestoreAccountFromFields();
    }
  }
  if (current) return;

  serverManager = Locate<ServerManager>();
  logoMotionSceneManager->OnEndLogoMotion.Add(this, &SplashScreenManager::Initialize);
  ShowSplashPicture();
  current = *this;
  Self().KeepAcrossScenes();
  loadingPanel->SetActive(true);
  // Started once a run, by the manager that stays for it: the kit may tell again later, after any scene load.
  const auto told = [](const platform::AttributionData& attribution) { OnAttributionChanged(attribution); };
  Service<platform::Device>().attribution.Start({this, told});
}

void SplashScreenManager::ShowSplashPicture() {
  platform::Preferences& preferences = Service<platform::Device>().preferences;
  const int count = Count(splashScreens);
  if (count == 0) return;
  const int stored = preferences.GetInt(SplashScreenIndexKey, 0);
  splashScreenImage->SetSprite(At(splashScreens, std::clamp(stored, 0, count - 1)));
  preferences.SetInt(SplashScreenIndexKey, SaturatingAdd(stored, 1) >= count ? 0 : stored + 1);
}

// Taking over a store that the game cannot read would stop it at every later start, and one with no room for the
// accounts that this device keeps would lose one of them.
std::optional<std::string> SplashScreenManager::RecoveryRefusal(const PhoneRegisteredResult& answer) {
  constexpr std::string_view kNoRoom = "the device keeps as many accounts aside as there are places for them";
  if (!FullSaveOf(answer)) {
    if (std::ranges::all_of(ReplacedByTheAccountAlone(answer), SaveManager::HasRoomAside)) return std::nullopt;
    return std::string(kNoRoom);
  }
  if (const std::optional<std::string> key = UnreadableKeyOfRecoveredText(answer.playerFullData)) {
    return fmt::format("its save holds under {} what this game cannot read", *key);
  }
  if (!StoreToTakeOver(answer)) return std::string(kNoRoom);
  return std::nullopt;
}

// The account comes back without its progress when the server kept no whole store of it: the identity, and the
// first city's money. One commit, so that a crash cannot leave a key without its identity, and the id and key that
// it writes over, another account's, are kept beside them first. The purchases that the device keeps for the
// server's check stay, and the game has them checked under the recovered account.
void SplashScreenManager::RestoreAccountFromFields() {
  if (!Recovery()) {
    log::Error("An account's recovery brought nothing back");
  } else {
    const PhoneRegisteredResult& answer = *Recovery();
    SaveManager::SaveTogether([&] {
      for (const SaveManager::Key key : ReplacedByTheAccountAlone(answer)) {
        if (!SaveManager::KeepAside(key)) throw std::runtime_error("the account has no room to be kept aside");
      }
      SaveManager::Save(SaveManager::USER_ID, answer.playerId);
      SaveManager::Save(fmt::format("{}{}", SaveManager::PlayerProperties, kFirstCityId),
                        PropertiesManager::PropertyData{kFirstCityId, answer.money});
      SaveManager::Save(SaveManager::SECRET_KEY, answer.secretKey);
    });
    RestoreAccount(*ServerManager::PlayerServerData, answer);
  }
  ServerManager::RecoveryData->reset();
  endAccountRecovery = true;
}

// The device's own save stays, whole, and the start goes on with the device's own account.
void SplashScreenManager::RefuseRecovery(std::string_view why) {
  log::Warning("The recovered account is not taken over: {}", why);
  PhoneRegisterDialog::ErrorAccountRecovery();
  ServerManager::RecoveryData->reset();
  endAccountRecovery = true;
}

void SplashScreenManager::OnFirstRun() {
  const platform::AppServices& services = Service<platform::Device>().appServices;
  const auto onChecked = [](platform::DependencyStatus status) {
    if (status == platform::DependencyStatus::Available) {
      Service<platform::Device>().appServices.StartDefaultApp();
    } else {
      log::Error("Could not resolve all app dependencies: {}", EnumName(status));
    }
  };
  services.CheckDependencies({this, onChecked});
  if (IsRecovering() && HasFullSave()) Start(RestoreFullSave());
}

// The recovered store replaces this device's with its key in one commit, and the progress record is read from it
// again before anything could save the old game over it. The wait gives the server time to settle the account.
// The purchases that this device paid for and the server has yet to check go over in the same commit: they are this
// device's payments, and the recovered account has them checked and granted in the game. So do the accounts that
// this device keeps: the server's copy has none of their keys.
Routine SplashScreenManager::RestoreFullSave() {
  const PhoneRegisteredResult answer = *Recovery();
  const std::optional<platform::Json> store = StoreToTakeOver(answer);
  const std::vector<MarketPurchase> paidHere = InAppMarketService::KeptPurchases();
  SaveManager::SaveTogether([&] {
    if (!store || !SaveManager::ReplaceRawText(store->Text())) {
      throw std::runtime_error("the recovered save is no store, or has no room for the accounts kept here");
    }
    SaveManager::Save(SaveManager::SECRET_KEY, answer.secretKey);
    InAppMarketService::KeepAll(paidHere);
  });
  GameDataLoader::SetData();
  ServerManager::PlayerServerData->secretkey = answer.secretKey;
  co_await Seconds(kRecoverySeconds);
  ServerManager::RecoveryData->reset();
  endAccountRecovery = true;
  PlayerEnterConnection();
}

void SplashScreenManager::Initialize() {
  logoMotionSceneManager->OnEndLogoMotion.Remove(this, &SplashScreenManager::Initialize);
  const LocalIp localIp =
      SaveManager::Load(SaveManager::Local_IP_Data, LocalIp{},
                        [this](LocalIp& read, platform::Mends& mends) { KeepEdition(read, mends); });
  ServerManager::SetLocalIP(localIp);
  engine::Localization& localization = Service<engine::Localization>();

  if (KeslinAndroidHelper::GetGameMarket() == platform::GameMarket::GooglePlay) {
    if (!localIp.selected) {
      selectLanguageDialog->Self().SetActive(true);
      selectLanguageDialog->OnSelectedLanguage.Add(this, &SplashScreenManager::OnCheckLocal);
      return;
    }
    const auto stored = std::ranges::find_if(locales, [&](auto locale) { return EnumName(locale) == localIp.locale; });
    if (stored != locales.end()) localization.Select(*stored);
  } else {
    if (!localIp.selected) return OnCheckLocal(iranLocale);
    localization.Select(iranLocale);
  }

  if (SaveManager::Load(SaveManager::USER_ID, SaveManager::Default_User_Id) == SaveManager::Default_User_Id &&
      localIp.iran) {
    rulesAndRegulationsDialog->OnAgreeRR.Add(this, &SplashScreenManager::PlayerEnterConnection);
    rulesAndRegulationsDialog->OpenDialog();
    AnalyticsManager::instance->SetMarketDimension(KeslinAndroidHelper::GetGameMarket());
  } else {
    PlayerEnterConnection();
  }
}

// The edition follows the language, as the choice stored it. A store of Iran offers no other, so its build is the
// Persian edition whatever the record says; on Google Play, a record that could not be read whole takes the edition
// of the language that it names. Otherwise a damaged flag would turn the game into the other edition for good, with
// no login and the server's balances out of reach.
void SplashScreenManager::KeepEdition(LocalIp& localIp, platform::Mends& mends) const {
  if (!localIp.selected) return;
  const bool mended = !mends.Empty();
  const std::string persian(EnumName(iranLocale));
  LocalIp kept = localIp;
  if (KeslinAndroidHelper::GetGameMarket() != platform::GameMarket::GooglePlay) {
    kept.iran = true;
    kept.locale = persian;
  } else if (mended && std::ranges::any_of(locales, [&](auto locale) { return EnumName(locale) == localIp.locale; })) {
    kept.iran = localIp.locale == persian;
  }
  if (kept.iran != localIp.iran) mends.Add("iran", platform::Taken::Default);
  if (kept.locale != localIp.locale) mends.Add("locale", platform::Taken::Default);
  localIp = kept;
}

void SplashScreenManager::OnCheckLocal(engine::Locale locale) {
  selectLanguageDialog->OnSelectedLanguage.Remove(this, &SplashScreenManager::OnCheckLocal);
  const LocalIp chosen{.selected = true, .iran = locale == iranLocale, .locale = std::string(EnumName(locale))};
  SaveManager::Save(SaveManager::Local_IP_Data, chosen);
  Initialize();
}

void SplashScreenManager::PlayerEnterConnection() {
  logoMotionSceneManager->OnEndLogoMotion.Remove(this, &SplashScreenManager::PlayerEnterConnection);
  if (IsRecovering() && !endAccountRecovery) return;
  if (!KeslinAndroidHelper::instance->IsPlayerOnline()) {
    log::Info("No Internet");
    return ConnectionError();
  }

  if (!StoredLocalIp().iran) {
    FakeLoadingProgress();
    ConnectionSuccess();
  } else if (SaveManager::Load(SaveManager::USER_ID, SaveManager::Default_User_Id) == SaveManager::Default_User_Id) {
    RegisterNewPlayer();
  } else {
    LogIn();
  }
}

void SplashScreenManager::OnClickNewAccount() {
  if (!KeslinAndroidHelper::instance->IsPlayerOnline()) {
    log::Info("No Internet");
    return ConnectionError();
  }
  log::Info("The player plays on with a new account");
  RegisterNewPlayer();
}

void SplashScreenManager::RegisterNewPlayer() {
  if (!KeepAccountAside()) {
    log::Warning("No new account is registered: the device keeps {} older ones already", SaveManager::kMostSetAside);
    return AccountNotAccepted();
  }
  firstLogin = true;
  FakeLoadingProgress();
  const auto registered = [this](const PlayerRegisterResult& answer) {
    SaveManager::SaveTogether([&] {
      SaveManager::Save(SaveManager::USER_ID, answer.userId);
      SaveManager::Save(SaveManager::SECRET_KEY, answer.secretkey);
      SaveManager::Save(SaveManager::ReferralCode, answer.referralCode);
      SaveManager::Save(SaveManager::PLAYER_NAME, answer.nickName);
    });
    ConnectionSuccess();
  };
  serverManager->PlayerRegister({this, registered}, {this, &SplashScreenManager::OnRefused},
                                {this, &SplashScreenManager::ConnectionError});
}

void SplashScreenManager::LogIn() {
  FakeLoadingProgress();
  const auto loggedIn = [this](const PlayerLoginResult&) { ConnectionSuccess(); };
  serverManager->PlayerLogin({this, loggedIn}, {this, &SplashScreenManager::OnRefused},
                             {this, &SplashScreenManager::ConnectionError});
}

// The server's maintenance and a game too old have dialogs of their own, and the retry waits behind them as it waits
// for a connection. Any other code is the server's word on this account.
void SplashScreenManager::OnRefused(int code) {
  if (code == ServerManager::kUnderMaintenance || code == ServerManager::kNewVersionNeeded) return ConnectionError();
  log::Warning("The server does not accept the account: code {}", code);
  AccountNotAccepted();
}

void SplashScreenManager::ConnectionError() { ShowRetry(false); }

void SplashScreenManager::AccountNotAccepted() { ShowRetry(true); }

void SplashScreenManager::ShowRetry(bool accountRefused) {
  retryButtonObject->SetActive(true);
  offlineNote->SetActive(!accountRefused);
  accountRefusedNote->SetActive(accountRefused);
  newAccountButtonObject->SetActive(accountRefused);
  progressBar->Self().SetActive(false);
}

bool SplashScreenManager::IsFirstLogin() { return std::exchange(firstLogin, false); }

bool SplashScreenManager::IsShowingPanel() const { return loadingPanel->IsActiveInScene(); }

void SplashScreenManager::FakeLoadingProgress() {
  endProgressTask = false;
  endFakeProgress = false;
  retryButtonObject->SetActive(false);
  progressBar->Self().SetActive(true);
  progressBar->Refresh(0, kWhole);
  const float seconds = Random().Range(kShortestFakeSeconds, kLongestFakeSeconds);
  const auto halfway = [this] {
    endFakeProgress = true;
    ContinueAndHideLoadingProgress({}, false);
  };
  progressBar->Refresh(kHalfway, kWhole, true, seconds, {this, halfway});
}

void SplashScreenManager::ConnectionSuccess() {
  Service<engine::Scenes>().OnLoaded.Add(this, &SplashScreenManager::OnSceneLoaded);
  Service<engine::Scenes>().Load(SaveManager::Load(SaveManager::ShowingFirstVideo, false) ? kGameScene : kIntroScene);
}

void SplashScreenManager::OnSceneLoaded(const std::string&) {
  Service<engine::Scenes>().OnLoaded.Remove(this, &SplashScreenManager::OnSceneLoaded);
  ContinueAndHideLoadingProgress({}, true);
}

void SplashScreenManager::ContinueAndHideLoadingProgress(Callback<> callback, bool sceneLoaded) {
  if (callback) OnEndLoading = callback;
  if (sceneLoaded) endProgressTask = true;
  if (!endProgressTask || !endFakeProgress) return;
  const auto whole = [this] {
    if (OnEndLoading) OnEndLoading();
    loadingPanel->SetActive(false);
  };
  progressBar->Refresh(kWhole, kWhole, true, kLastStretchSeconds, {this, whole});
}

}  // namespace pelmora
