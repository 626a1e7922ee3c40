/*
 * Records what the game asks of the phone in journals, and passes web addresses and copied text to
 * the desktop functions where these are set. The fields that describe the handset decide the
 * answers, so changing them changes what later calls return.
 */
#include "platform/handset/handset.h"

#include <strings.h>

#include <algorithm>

#include "engine/core/names.h"

namespace platform {
namespace {

bool HasScheme(const std::string& address, std::string_view scheme) {
  return address.size() > scheme.size() && strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
}

// Addresses come from the server. The desktop would open a file or start a program just as readily as a page.
bool IsWebAddress(const std::string& address) {
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
  return (HasScheme(address, "http://") || HasScheme(address, "https://")) &&
         std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

bool Handset::IsPackageInstalled(std::string_view package) const {
  return std::ranges::find(missingPackages, package) == missingPackages.end();
}

bool Handset::OpenIntent(Intent intent) {
  // Recorded before any check, so refused intents are in the journal too.
  intents.Add(intent);
  if (!intent.package.empty() && !IsPackageInstalled(intent.package)) return false;
  if (intent.action == kViewAction && IsWebAddress(intent.data) && desktop.openInBrowser) {
    return desktop.openInBrowser(intent.data);
  }
  // Without a browser function, or for another action, an intent counts as handled if it carries
  // data.
  return !intent.data.empty();
}

bool Handset::LaunchInAppReview() {
  if (offersInAppReview) intents.Add({.action = "InAppReview"});
  return offersInAppReview;
}

void Handset::PlayHaptic(HapticType type) { haptics.Add(engine::EnumName(type)); }

void Handset::Vibrate() { haptics.Add("Vibrate"); }

void Handset::CopyToClipboard(std::string text) {
  // The desktop gets the text first, because the journal then takes it by move.
  if (desktop.copyToClipboard) desktop.copyToClipboard(text);
  clipboard.Add(std::move(text));
}

void Handset::ShowMessage(const std::string& text) {
  messages.Add(text);
  OnMessage.Raise(text);
}

}  // namespace platform
