#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "platform/handset/haptic_type.h"
#include "platform/handset/journal.h"

namespace platform {

/// A request that another app of the phone shows something.
struct Intent {
  std::string action;
  std::string data;
  std::string package;  ///< Empty for whichever app handles it.

  BIND_FIELDS(action, data, package)
};

/// A text handed to the share sheet.
struct SharedText {
  std::string title;  ///< Of the sheet.
  std::string subject;
  std::string text;

  BIND_FIELDS(title, subject, text)
};

/// The phone that the game believes it runs on. It keeps a journal of what it is asked and sends it nowhere; only web
/// links and copied text reach the desktop. Main thread only.
class Handset {
 public:
  static constexpr std::string_view kViewAction = "android.intent.action.VIEW";

  /// What the real machine does on the handset's behalf. A game without a window leaves these empty.
  struct Desktop {
    std::function<bool(const std::string& address)> openInBrowser;
    std::function<void(const std::string& text)> copyToClipboard;
  };

  Desktop desktop;

  // What the handset reports.
  bool isAndroid = true;
  int sdkLevel = 34;
  bool isOnline = true;
  bool supportsHaptics = true;
  bool offersInAppReview = true;
  std::vector<std::string> missingPackages;  ///< Every other app counts as installed.

  bool IsPackageInstalled(std::string_view package) const;

  /// Whether something handled it. Viewing a plain http or https address opens the browser; nothing else leaves the
  /// game.
  bool OpenIntent(Intent intent);

  /// The store's own rating sheet; false when the store refuses to show it.
  bool LaunchInAppReview();

  void PlayHaptic(HapticType type);
  void Vibrate();
  void CopyToClipboard(std::string text);
  void Share(SharedText shared) { shares.Add(std::move(shared)); }

  /// A text message arrives, or an app shows a system toast.
  void ShowMessage(const std::string& text);

  /// There is no system screen to show a message on, so the game draws it as a notice.
  engine::Event<const std::string&> OnMessage;

  Journal<Intent> intents;
  Journal<std::string_view> haptics;  ///< The type's name, or "Vibrate".
  Journal<std::string> clipboard;
  Journal<SharedText> shares;
  Journal<std::string> messages;
};

}  // namespace platform
