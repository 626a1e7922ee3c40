#pragma once

#include "engine/text/localization.h"
#include "framework/vocabulary.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace platform {
class Mends;
}

namespace pelmora {

struct LocalIp;
class LogoMotionSceneManager;
struct PhoneRegisteredResult;
class ProgressBar;
class RulesAndRegulationsDialog;
class SelectLanguageDialog;
class ServerManager;

/// Runs the start-up scene: the splash picture under the loading panel, the choice of language and with it the
/// edition, the terms, the wait for a connection, registration or login, and the load of the next scene. The first
/// one stays for the run so that its panel covers that load. A later one, made when an account's recovery loads the
/// scene again, restores the account and ends with its scene.
class SplashScreenManager : public Component {
 public:
  static constexpr std::string_view SplashScreenIndexKey = "SplashScreenIndexKey";

  static inline Ref<SplashScreenManager> current;

  /// The language and edition step: when the logo ends, and again once a language is chosen.
  void Initialize();
  void OnCheckLocal(engine::Locale locale);

  /// The connection step, and the retry button's.
  void PlayerEnterConnection();
  /// No answer came: the player is told that the device is offline, and may try again.
  void ConnectionError();
  /// The server answered that it does not accept the account, with a code of its own. Trying again may still help
  /// (the server may have been wrong for a while); playing on with a new account always does.
  void AccountNotAccepted();
  /// The new account's button: registers a new player as a first start does. The device's game and its purchases
  /// that wait for the server's check stay as they are; the refused account's id and key are kept beside the new.
  void OnClickNewAccount();

  /// Why the start-up does not take over the account that a recovery brings back, if it does not: what it would take
  /// over cannot be read, or there is no room beside it for an account that the device keeps. The device's own save
  /// and account then go on.
  static std::optional<std::string> RecoveryRefusal(const PhoneRegisteredResult& answer);

  /// Whether this start registered a new player. It answers true once.
  bool IsFirstLogin();

  /// The panel covers the screen until the next scene has loaded.
  bool IsShowingPanel() const;

  Callback<> OnEndLoading;  ///< Run as the panel hides.

 private:
  void OnWake() override;
  void OnFirstRun() override;

  bool IsRecovering() const;
  void RestoreAccountFromFields();
  void RefuseRecovery(std::string_view why);
  Routine RestoreFullSave();
  void ShowSplashPicture();
  void ShowRetry(bool accountRefused);
  void RegisterNewPlayer();
  void LogIn();
  void OnRefused(int code);
  /// Mends a stored language whose edition is not the one that the build or the language calls for, as a check of
  /// its load: what it changes is told in `mends`, and the record is set aside and saved mended with one warning.
  void KeepEdition(LocalIp& localIp, platform::Mends& mends) const;

  void FakeLoadingProgress();
  void ConnectionSuccess();
  void OnSceneLoaded(const std::string& name);
  void ContinueAndHideLoadingProgress(Callback<> callback, bool sceneLoaded);

  engine::Locale iranLocale = engine::Locale::fa;
  std::vector<engine::Locale> locales;  ///< Those that a stored choice may name.
  Ref<SelectLanguageDialog> selectLanguageDialog;
  Ref<LogoMotionSceneManager> logoMotionSceneManager;
  Ref<Object> loadingPanel;
  Ref<ProgressBar> progressBar;
  Ref<Object> retryButtonObject;
  Ref<Object> offlineNote;             ///< Beside the retry: the device is offline.
  Ref<Object> accountRefusedNote;      ///< Beside the retry: the server does not accept the account.
  Ref<Object> newAccountButtonObject;  ///< Beside the retry, with the note above it.
  Ref<RulesAndRegulationsDialog> rulesAndRegulationsDialog;
  Ref<engine::Image> splashScreenImage;
  std::vector<Asset<engine::Sprite>> splashScreens;

  Ref<ServerManager> serverManager;
  bool endProgressTask = false;
  bool endFakeProgress = false;
  bool firstLogin = false;
  bool endAccountRecovery = false;

  BIND_FIELDS(iranLocale, locales, selectLanguageDialog, logoMotionSceneManager, loadingPanel, progressBar,
              retryButtonObject, offlineNote, accountRefusedNote, newAccountButtonObject, rulesAndRegulationsDialog,
              splashScreenImage, splashScreens)
  BIND_METHODS(PlayerEnterConnection, OnClickNewAccount)
};

}  // namespace pelmora
