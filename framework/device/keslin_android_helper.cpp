/*
 * Store pages, review pages and web pages all become an action, an address and an optional
 * package, which BaseIntent passes to the handset. The store methods check for Android first and
 * build their address from a package id or a developer name. OpenMarketReviewPage picks among them
 * by the market in the settings. The handset and the settings are read from the device service at
 * each call, so nothing is cached here.
 */
#include "framework/device/keslin_android_helper.h"

#include "framework/registry/singleton.h"
#include "platform/device.h"

namespace pelmora {
namespace {

platform::Handset& Phone() { return Service<platform::Device>().handset; }

}  // namespace

void KeslinAndroidHelper::OnWake() { BecomeSingleton(instance, *this); }

bool KeslinAndroidHelper::IsAndroid() { return Phone().isAndroid; }

const std::string& KeslinAndroidHelper::PackageId() { return Service<platform::Device>().settings.packageId; }

platform::GameMarket KeslinAndroidHelper::GetGameMarket() { return Service<platform::Device>().settings.market; }

bool KeslinAndroidHelper::IsPlayerOnline() const { return Phone().isOnline; }

// Off Android the && stops before the phone is asked, so the answer there is false for every
// package.
bool KeslinAndroidHelper::IsApplicationInstalled(const std::string& packageName) const {
  return IsAndroid() && Phone().IsPackageInstalled(packageName);
}

void KeslinAndroidHelper::ToastMessage(const std::string& msg, ToastLength length) const {
  if (!IsAndroid()) {
    log::Info("Android Toast: {}", msg);
    return;
  }
  (void)length;  // The simulated phone shows every toast for as long.
  Phone().ShowMessage(msg);
}

// The intent is sent on both platforms, but off Android its result is dropped and the answer is
// true. A caller can therefore learn of a refused address only on Android.
bool KeslinAndroidHelper::OpenWebPage(const std::string& webAddress) const {
  // The handset opens only plain http and https addresses, on Android and off it.
  const bool opened = BaseIntent(ACTION_VIEW, webAddress, "");
  return IsAndroid() ? opened : true;
}

// This does not check the platform; callers that must stay silent off Android test IsAndroid
// first. An empty package names no particular app to handle the address.
bool KeslinAndroidHelper::BaseIntent(std::string_view action, const std::string& data,
                                     std::string_view packageName) const {
  return Phone().OpenIntent({.action = std::string(action), .data = data, .package = std::string(packageName)});
}

// The address has the same form as that of the game page in this store; the EDIT action is what
// sets the review apart, so it must not be changed to VIEW.
bool KeslinAndroidHelper::OpenBazaarReviewPage() const {
  return IsAndroid() && BaseIntent(ACTION_EDIT, "bazaar://details?id=" + PackageId(), "");
}

bool KeslinAndroidHelper::OpenMyketReviewPage() const {
  return IsAndroid() &&
         BaseIntent(ACTION_VIEW, "myket://comment/#Intent;scheme=comment;package=" + PackageId() + ";refId=app;end",
                    "");
}

void KeslinAndroidHelper::OpenGoogleGamePage() const {
  if (IsAndroid()) BaseIntent(ACTION_VIEW, "market://details?id=" + PackageId(), "");
}

bool KeslinAndroidHelper::OpenGamePageInBazaar(const std::string& packageId) const {
  return IsAndroid() && BaseIntent(ACTION_VIEW, "bazaar://details?id=" + packageId, BazaarPackage);
}

bool KeslinAndroidHelper::OpenGamePageInMyket(const std::string& packageId) const {
  return IsAndroid() && BaseIntent(ACTION_VIEW, "myket://details?id=" + packageId, "");
}

bool KeslinAndroidHelper::OpenBazaarDeveloperPage(const std::string& developerName) const {
  return IsAndroid() &&
         BaseIntent(ACTION_VIEW, "bazaar://collection?slug=by_author&aid=" + developerName, BazaarPackage);
}

bool KeslinAndroidHelper::OpenMyketDeveloperPaget(const std::string& publishedGamePackageName) const {
  return IsAndroid() && BaseIntent(ACTION_VIEW, "myket://developer/" + publishedGamePackageName, "");
}

void KeslinAndroidHelper::OpenMarketReviewPage() const {
  switch (GetGameMarket()) {
    case platform::GameMarket::Bazaar: OpenBazaarReviewPage(); break;
    case platform::GameMarket::Myket: OpenMyketReviewPage(); break;
    case platform::GameMarket::GooglePlay:
      // The review inside the game is tried first, and the store page opens only when that answers
      // false.
      if (!Phone().LaunchInAppReview()) OpenGoogleGamePage();
      break;
    default: break;
  }
}

// Off Android the level is 0, so a check for a minimum level fails there.
int KeslinAndroidHelper::GetSDKInt() { return IsAndroid() ? Phone().sdkLevel : 0; }

}  // namespace pelmora
