#pragma once

#include "framework/vocabulary.h"
#include "platform/game_market.h"

namespace pelmora {

/// How long the phone shows its own toast.
enum class ToastLength { length_short = 0, length_long = 1 };

/// The game's link to the phone, for the run: whether it is online, which apps it has, and web and store pages opened
/// through intents. Off Android the store pages answer false.
class KeslinAndroidHelper : public Component {
 public:
  static constexpr std::string_view ACTION_VIEW = "android.intent.action.VIEW";
  static constexpr std::string_view ACTION_EDIT = "android.intent.action.EDIT";
  static constexpr std::string_view BazaarPackage = "com.farsitel.bazaar";

  static inline Ref<KeslinAndroidHelper> instance;

  bool IsPlayerOnline() const;
  bool IsApplicationInstalled(const std::string& packageName) const;
  void ToastMessage(const std::string& msg, ToastLength length) const;

  /// Only http and https addresses open; an address from the server is never handed to anything else.
  bool OpenWebPage(const std::string& webAddress) const;
  bool BaseIntent(std::string_view action, const std::string& data, std::string_view packageName) const;

  bool OpenBazaarReviewPage() const;
  bool OpenMyketReviewPage() const;
  void OpenGoogleGamePage() const;
  bool OpenGamePageInBazaar() const { return OpenGamePageInBazaar(PackageId()); }
  bool OpenGamePageInBazaar(const std::string& packageId) const;
  bool OpenGamePageInMyket() const { return OpenGamePageInMyket(PackageId()); }
  bool OpenGamePageInMyket(const std::string& packageId) const;
  bool OpenBazaarDeveloperPage(const std::string& developerName) const;
  bool OpenMyketDeveloperPaget(const std::string& publishedGamePackageName) const;

  /// The review of the store that this build is for.
  void OpenMarketReviewPage() const;

  static int GetSDKInt();

  /// The store that this build is for.
  static platform::GameMarket GetGameMarket();

 private:
  void OnWake() override;

  static bool IsAndroid();
  static const std::string& PackageId();
};

}  // namespace pelmora
