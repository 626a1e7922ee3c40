/*
 * Gives the registration tests a running game with its dialogs already found, and short helpers to
 * drive them. A test sets the next server answer, fills in a step, calls the click handler, waits
 * with Await, and then reads marks, step, toasts and requests. The helpers for toasts and reports
 * hand over what has gathered and start afresh, so each check covers just what happened since the
 * previous one.
 */
#pragma once

#include "engine/text/localization.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "framework/toasts/toast_manager.h"
#include "online/registration/id_code_register_dialog.h"
#include "online/registration/phone_register_dialog.h"
#include "online/registration/warning_vantrel_register_dialog.h"
#include "online/server/server_manager.h"
#include "tests/online/online_stage.h"
#include "tests/support/folders.h"

namespace pelmora {

// Eleven digits beginning with 09, the form that the phone step accepts.
inline constexpr const char* kGood = "09121234567";

// Every mark of the phone dialog, as the test names them.
inline constexpr const char* kPhoneMarks[] = {
    "Phone/Age Error",    "Phone/Number/Frame", "Phone/Invalid Number", "Phone/Linked",      "Phone/Used",
    "Phone/Call Support", "Phone/Wait",         "Phone/Server Error",   "Code/Entry/Frame",  "Code/Wrong",
    "Code/Expired",       "Code/Linked",        "Code/Call Support",    "Code/Server Error", "Code/Invalid Number",
    "Code/Wait",          "Code/Used",
};

// Doubled braces are literal braces to fmt, so Refusal(7) gives {"success": false, "errorCode":
// 7}.
inline std::string Refusal(int code) { return fmt::format(R"({{"success": false, "errorCode": {}}})", code); }

struct Registration : test::OnlineStage {
  Registration() { Enter(); }

  void Enter() {
    Play();
    phone = &Find<PhoneRegisterDialog>("/Phone Register");
    referral = &Find<IDCodeRegisterDialog>("/Referral");
    vantrel = &Find<WarningVantrelRegisterDialog>("/Vantrel Warning");
    // Drops the requests made while the game started, so that tests see only their own.
    server.Take();
  }

  void Answer(std::string body) { server.AnswerWith({.body = std::move(body)}); }
  bool Shows(std::string_view path) { return Find(path).IsActiveInScene(); }
  bool PhoneShows(std::string_view part) { return Shows(fmt::format("/Phone Register/Dialog/Panel/{}", part)); }

  /// The marks of the phone dialog that show, by the names above.
  std::string Marks() {
    // Marks are joined in the order of kPhoneMarks, not the order they appeared, so expected
    // strings must follow that order, as in "Code/Entry/Frame, Code/Wrong".
    std::string shown;
    for (const char* mark : kPhoneMarks) {
      if (PhoneShows(mark)) shown += (shown.empty() ? "" : ", ") + std::string(mark);
    }
    return shown;
  }

  /// Which of the three steps shows.
  std::string Step() {
    for (const char* step : {"Phone", "Recovery", "Code"}) {
      if (PhoneShows(step)) return step;
    }
    return "none";
  }

  template <class T>
  T& Part(std::string_view path) {
    return Find<T>(fmt::format("/Phone Register/Dialog/Panel/{}", path));
  }

  /// The phone step filled in as a player would.
  void FillIn(std::string_view number, bool chooseGender = true, float age = 30) {
    Part<engine::TextInput>("Phone/Number").SetText(number);
    // With chooseGender false the toggle keeps its state, so an earlier choice is not undone here.
    if (chooseGender) Part<engine::Toggle>("Phone/Gender/Man").SetOn(true);
    Part<engine::Slider>("Phone/Age Slider").SetValue(age);
  }

  /// Opens the dialog and gets as far as the code step.
  void ReachCodeStep(int64_t remainingTime = 120) {
    phone->OpenDialog();
    FillIn(kGood);
    Answer(fmt::format(R"({{"success": true, "remainingTime": {}}})", remainingTime));
    phone->OnClickCheckPhone(0);
    Await();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Step(), "Code");
    server.Take();
  }

  std::vector<std::string> Toasts() { return ToastManager::instance->shown.Take(); }
  std::string Words(std::string_view key) { return world.Service<engine::Localization>().Text(key); }

  /// The analytics reports since the last call, as text.
  std::vector<std::string> Reports() {
    std::vector<std::string> texts;
    for (const platform::Json& report : device.reports.Take()) texts.push_back(report.Text());
    return texts;
  }

  Ref<PhoneRegisterDialog> phone;
  Ref<IDCodeRegisterDialog> referral;
  Ref<WarningVantrelRegisterDialog> vantrel;
  // Bound before the constructor body calls Enter, and a reference cannot be bound again later.
  PlayerServerData& account = *ServerManager::PlayerServerData;
};

}  // namespace pelmora
