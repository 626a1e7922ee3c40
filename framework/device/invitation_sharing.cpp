/*
 * A tap on the share button takes a lock, lets the subclass's Share hand the text to the phone,
 * and starts a routine that lifts the lock once the game is back in front. Both subclasses build
 * their text from the same Persian sentences, the saved referral code and the game page address.
 * They differ in where the subject goes and in the title they pass.
 */
#include "framework/device/invitation_sharing.h"

#include "framework/saves/save_manager.h"
#include "platform/device.h"

namespace pelmora {
namespace {

// The invitation is written for the region-bound edition's players, whatever the locale.
constexpr std::string_view kSubject = "پول پارو کن!!!";
constexpr std::string_view kInstall = "بازی Pelmora رو نصب کن تا با هم پول پارو کنیم!";
constexpr std::string_view kReward = "با زدن کد معرفی من میتونی جایزه بیشتری هم بگیری.";
constexpr std::string_view kDownload = "همین حالا دانلودش کن.";

platform::Handset& Phone() { return Service<platform::Device>().handset; }

}  // namespace

std::string InvitationSharing::ReferralCode() { return SaveManager::Load(SaveManager::ReferralCode, ""); }

std::string InvitationSharing::GamePageAddress() { return Service<platform::Device>().settings.gamePageAddress; }

void InvitationSharing::OnClickShareText() {
  if (isProcessing) return;
  isProcessing = true;
  Share();
  Start(WaitForFocus());
}

Routine InvitationSharing::WaitForFocus() {
  // The wait comes before the first look at isFocus, because the pause that clears it may arrive
  // only after Share has returned. If Share did nothing, isFocus is still true and the lock opens
  // after one frame.
  do {
    co_await NextFrame();
  } while (!isFocus);
  isProcessing = false;
}

std::string NativeAndroidTextSharing::Text() {
  return fmt::format("{}\n{}\n{}\n{}\n{}", kInstall, kReward, ReferralCode(), kDownload, GamePageAddress());
}

void NativeAndroidTextSharing::Share() {
  if (!Phone().isAndroid) return;
  Phone().Share({.title = "Share your high score", .subject = std::string(kSubject), .text = Text()});
}

std::string ShareHandle::Text() {
  // The subject leads the text here because Share leaves the subject field empty.
  return fmt::format("\n{}\n{}\n{}\n{}\n{}\n{}", kSubject, kInstall, kReward, ReferralCode(), kDownload,
                     GamePageAddress());
}

void ShareHandle::Share() { Phone().Share({.title = "Select App To Share With", .subject = {}, .text = Text()}); }

}  // namespace pelmora
