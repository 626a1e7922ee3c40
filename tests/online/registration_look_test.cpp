/*
 * Walks the registration dialogs through their steps, once in English and once in Persian, and
 * writes a PNG at each stop. Nothing is asserted, so a run passes whatever the pictures show.
 * Server answers are queued before the click that needs them, and each dialog is closed before the
 * next one opens.
 */
#include <cstdlib>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "online/registration/warning_game_register_dialog.h"
#include "tests/online/registration_stage.h"

namespace pelmora {
namespace {

/// Pictures of every dialog and step in both locales, for a person to judge. It runs only with PELMORA_SHOTS set to
/// the folder for them.
struct RegistrationLook : Registration {
  void Shoot(const std::string& name) {
    RunSeconds(0.6);  // The pop of the dialog.
    const engine::Picture picture = world.Service<engine::Renderer>().TakePicture();
    // The locale is part of the name, so the second pass does not overwrite the pictures of the
    // first.
    engine::WritePng(picture, fmt::format("{}/{}_{}.png", folder, name, EnumName(Locale())));
  }

  engine::Locale Locale() { return world.Service<engine::Localization>().Selected(); }

  // A std::string must not be built from a null pointer, so an unset variable becomes an empty
  // folder, which skips the test.
  std::string folder = std::getenv("PELMORA_SHOTS") ? std::getenv("PELMORA_SHOTS") : "";
};

TEST_F(RegistrationLook, EveryDialog) {
  if (folder.empty()) GTEST_SKIP() << "PELMORA_SHOTS is not set";
  world.Service<engine::Screen>().Resize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
  account.referralReward = 12'500;
  account.mobile = kGood;
  for (const engine::Locale locale : {engine::Locale::en, engine::Locale::fa}) {
    world.Service<engine::Localization>().Select(locale);
    referral->OpenDialog();
    Find<engine::TextInput>("/Referral/Dialog/Panel/Code").SetText("AB1");
    referral->OnClickCheck();
    Shoot("referral");
    referral->OnClickCloseDialog();
    // The first close of the referral dialog opens the phone dialog, which has to go before the
    // phone steps start.
    phone->OnClickCloseDialog();

    phone->OpenDialog();
    Shoot("phone");
    FillIn("0812", false);
    phone->OnClickCheckPhone(0);
    Shoot("phone_marks");
    FillIn(kGood);
    Answer(Refusal(10));
    phone->OnClickCheckPhone(0);
    Await();
    Shoot("recovery");
    Answer(R"({"success": true, "remainingTime": 120})");
    phone->OnClickCheckPhone(1);
    Await();
    Part<engine::TextInput>("Code/Entry").SetText("123");
    phone->OnClickCheckCode();
    Shoot("code");
    Answer(Refusal(7));
    phone->OnClickRequestNewCode();
    Await();
    // Lets the 120 seconds from the answer above run out, so that the offer of a new code is in
    // the picture.
    RunSeconds(120);
    Shoot("code_again");
    phone->OnClickCloseDialog();

    Find<WarningGameRegisterDialog>("/Phone Warning").OpenDialog();
    Shoot("warning_phone");
    Find<WarningGameRegisterDialog>("/Phone Warning").OnClickClose();

    vantrel->OpenDialog();
    Shoot("vantrel");
    Answer(R"({"success": true, "response": 0})");
    vantrel->OnClickCheckRegister();
    Await();
    Shoot("vantrel_check");
    vantrel->OpenConnectDialog();
    Shoot("vantrel_connect");
    vantrel->OnClickClose();
    Toasts();
  }
}

}  // namespace
}  // namespace pelmora
