/*
 * Drives the phone, referral and wallet dialogs through their click handlers and checks what the
 * player sees, what is sent and what is saved. Most refusals are tables of server error codes run
 * through one open dialog or a reopened one, so rows also check that nothing lingers from the row
 * before. Answers are set before the click, and Await lets the request finish before anything is
 * read. The last test swaps the canned answers for a local server and signs up from start to end.
 */
#include <mutex>

#include "engine/render/particle_system.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "framework/toasts/toast_manager.h"
#include "local_server/server.h"
#include "online/registration/id_code_register_dialog.h"
#include "online/registration/phone_register_dialog.h"
#include "online/registration/player_register_manager.h"
#include "online/registration/warning_game_register_dialog.h"
#include "online/registration/warning_vantrel_register_dialog.h"
#include "online/server/server_manager.h"
#include "tests/online/registration_stage.h"
#include "tests/support/expected_errors.h"
#include "tests/support/folders.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Each row spoils one input and leaves the others right, so its marks can be put down to that
// input. A bad number marks the frame and the number, while a missing gender or an age of 0 marks
// the age error and the frame.
TEST_F(Registration, InputThatCannotBeRightIsMarkedAndNothingIsSent) {
  struct Case {
    const char* name;
    std::string number;
    bool chooseGender;
    float age;
    std::string marks;
  };
  const Case cases[] = {
      {"ten digits", "0912123456", true, 30, "Phone/Number/Frame, Phone/Invalid Number"},
      {"starts with 08", "08121234567", true, 30, "Phone/Number/Frame, Phone/Invalid Number"},
      {"starts with 00", "00121234567", true, 30, "Phone/Number/Frame, Phone/Invalid Number"},
      {"no gender", kGood, false, 30, "Phone/Age Error, Phone/Number/Frame"},
      {"age 0", kGood, true, 0, "Phone/Age Error, Phone/Number/Frame"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    phone->OpenDialog();
    // The toggle may still be on from the row before, and FillIn only turns it on. Without this
    // the "no gender" row would inherit Man and be accepted.
    Part<engine::Toggle>("Phone/Gender/Man").SetOnSilently(false);
    FillIn(each.number, each.chooseGender, each.age);
    phone->OnClickCheckPhone(0);
    EXPECT_EQ(Marks(), each.marks);
    // Waiting before the look at the server gives a request sent by mistake the time to arrive.
    Await();
    EXPECT_THAT(server.Take(), IsEmpty());
    EXPECT_FALSE(Shows("/Server/Waiting"));
  }

  // The dialog is still open with the marks of the last row. Filling it in rightly must be enough
  // to go on, without reopening it.
  Answer(R"({"success": true, "remainingTime": 120})");
  FillIn(kGood);
  phone->OnClickCheckPhone(0);
  // The waiting cover has to be up between the click and the answer, so this is read before Await.
  EXPECT_TRUE(Shows("/Server/Waiting"));
  Await();
  const auto sent = server.Take();
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_THAT(sent[0].body, HasSubstr("mobile=09121234567"));
  EXPECT_THAT(sent[0].body, HasSubstr("gender=1"));
  EXPECT_THAT(sent[0].body, HasSubstr("age=30"));
  EXPECT_THAT(sent[0].body, HasSubstr("recover=0"));
  EXPECT_EQ(Step(), "Code");
  EXPECT_FALSE(Shows("/Server/Waiting"));

  // Three characters are too few for a code, so the entry is marked wrong without asking the
  // server.
  Part<engine::TextInput>("Code/Entry").SetText("123");
  phone->OnClickCheckCode();
  EXPECT_EQ(Marks(), "Code/Entry/Frame, Code/Wrong");

  referral->OpenDialog();
  Find<engine::TextInput>("/Referral/Dialog/Panel/Code").SetText("abcd");
  referral->OnClickCheck();
  EXPECT_TRUE(Shows("/Referral/Dialog/Panel/Error"));
  EXPECT_TRUE(referral->IsOpen());
  Await();
  // The list was emptied after the phone request, so this covers both the short code and the short
  // referral code.
  EXPECT_THAT(server.Take(), IsEmpty());
}

TEST_F(Registration, ThePhoneDialogOpensEmptyAndShowsTheAgeAsItIsChosen) {
  phone->OpenDialog();
  EXPECT_TRUE(phone->IsOpen());
  EXPECT_EQ(Step(), "Phone");
  EXPECT_EQ(Marks(), "");
  EXPECT_EQ(Part<engine::Label>("Phone/Age/Value").Text(), "?");
  EXPECT_TRUE(PhoneShows("Phone/Not Registered"));
  EXPECT_FALSE(PhoneShows("Phone/Registered"));
  EXPECT_TRUE(Part<engine::TextInput>("Phone/Number").interactable);
  // The label shows whole years, rounded: 27.6 becomes 28, where cutting off the fraction would
  // give 27. Until the slider moves it shows a question mark.
  Part<engine::Slider>("Phone/Age Slider").SetValue(27.6f);
  EXPECT_EQ(Part<engine::Label>("Phone/Age/Value").Text(), "28");
}

// Several codes share one mark, such as 1, 11 and 12 for an invalid number. Code 10 is no error to
// the player but leads to the recovery step, and codes without a mark, such as 2 and 99, leave the
// dialog open and silent.
TEST_F(Registration, EachRefusalOfANumberHasItsMark) {
  struct Case {
    int code;
    std::string marks;
    std::string step = "Phone";
  };
  const Case cases[] = {
      {1, "Phone/Number/Frame, Phone/Invalid Number"},
      {11, "Phone/Number/Frame, Phone/Invalid Number"},
      {12, "Phone/Number/Frame, Phone/Invalid Number"},
      {5, "Phone/Number/Frame, Phone/Linked"},
      {6, "Phone/Number/Frame, Phone/Call Support"},
      {7, "Phone/Number/Frame, Phone/Wait"},
      {8, "Phone/Number/Frame, Phone/Wait"},
      {13, "Phone/Number/Frame, Phone/Server Error"},
      {10, "", "Recovery"},
      {2, ""},
      {99, ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.code);
    // Reopening starts again at the phone step. The row after code 10 depends on it, since that
    // one ends on the recovery step.
    phone->OpenDialog();
    FillIn(kGood);
    Answer(Refusal(each.code));
    phone->OnClickCheckPhone(0);
    Await();
    EXPECT_EQ(Marks(), each.marks);
    EXPECT_EQ(Step(), each.step);
    EXPECT_TRUE(phone->IsOpen());
    EXPECT_FALSE(Shows("/Server/Waiting"));
  }
  EXPECT_THAT(Toasts(), IsEmpty());

  phone->OpenDialog();
  FillIn(kGood);
  Answer(Refusal(15));
  // The argument 1 asks for recovery. Refusal 15 then closes the dialog with a toast instead of
  // setting a mark.
  phone->OnClickCheckPhone(1);
  Await();
  EXPECT_THAT(Toasts(), ElementsAre(Words("registration.toast.cannot_recover")));
  EXPECT_FALSE(phone->IsOpen());
}

// The same request as on the phone step, but its marks belong to the code step. Code 10 differs
// most: here it marks the number as used and stays, where the phone step moves to recovery.
TEST_F(Registration, EachRefusalOfANewCodeHasItsMarkOnTheCodeStep) {
  struct Case {
    int code;
    std::string marks;
  };
  const Case cases[] = {
      {1, "Code/Entry/Frame, Code/Invalid Number"},
      {11, "Code/Entry/Frame, Code/Invalid Number"},
      {12, "Code/Entry/Frame, Code/Invalid Number"},
      {5, "Code/Entry/Frame, Code/Linked"},
      {6, "Code/Entry/Frame, Code/Call Support"},
      {7, "Code/Entry/Frame, Code/Wait"},
      {8, "Code/Entry/Frame, Code/Wait"},
      {10, "Code/Entry/Frame, Code/Used"},
      {13, "Code/Entry/Frame, Code/Server Error"},
      {15, ""},
      {2, ""},
  };
  // The dialog is opened once for the whole table, so each new request must clear the marks of the
  // last. Code 15 after code 13 shows this, as it expects none.
  ReachCodeStep();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.code);
    Answer(Refusal(each.code));
    // Calling the handler directly spares the rows the 120-second countdown, during which the
    // offer of a new code is hidden.
    phone->OnClickRequestNewCode();
    Await();
    EXPECT_EQ(Marks(), each.marks);
    EXPECT_EQ(Step(), "Code");
    EXPECT_FALSE(Shows("/Server/Waiting"));
  }
  EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(Registration, ANumberInUseLeadsToRecoveryWhichSendsTheSameNumberToRecover) {
  phone->OpenDialog();
  FillIn(kGood);
  Answer(Refusal(10));
  phone->OnClickCheckPhone(0);
  Await();
  EXPECT_EQ(Step(), "Recovery");
  EXPECT_EQ(Part<engine::Label>("Recovery/Number").Text(), kGood);
  // Being offered recovery is not yet choosing it: the flag turns true only after the click with 1
  // below.
  EXPECT_FALSE(*PhoneRegisterDialog::PlayerAccountRecovery);
  // Empties the list, so that the single request counted below is the recovery one.
  server.Take();

  Answer(R"({"success": true, "remainingTime": 120})");
  phone->OnClickCheckPhone(1);
  Await();
  const auto sent = server.Take();
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_THAT(sent[0].body, HasSubstr("recover=1"));
  EXPECT_TRUE(*PhoneRegisterDialog::PlayerAccountRecovery);
  EXPECT_EQ(Step(), "Code");
  EXPECT_EQ(Part<engine::Label>("Code/Sent/Number").Text(), kGood);

  // Refusal 9 keeps the player on the code step. What matters is the request itself, which must
  // still carry recover=1 when the code is checked.
  Answer(Refusal(9));
  Part<engine::TextInput>("Code/Entry").SetText("12345");
  phone->OnClickCheckCode();
  Await();
  EXPECT_THAT(server.Take().at(0).body, HasSubstr("recover=1"));

  // Going back must also clear the marks that the refused code left.
  phone->OnClickBackFromEnterCodeToEnterPhone();
  EXPECT_EQ(Step(), "Phone");
  EXPECT_EQ(Marks(), "");
}

TEST_F(Registration, AConfirmedNumberIsShownLockedAndAnEntryOnlyUpdatesGenderAndAge) {
  // Set before the dialog opens, because opening decides whether the number is shown locked or
  // left for entry.
  account.authDone = 1;
  account.mobile = "09350000000";
  phone->OpenDialog();
  auto& number = Part<engine::TextInput>("Phone/Number");
  EXPECT_EQ(number.Text(), "09350000000");
  EXPECT_FALSE(number.interactable);
  EXPECT_TRUE(PhoneShows("Phone/Registered"));
  EXPECT_FALSE(PhoneShows("Phone/Not Registered"));

  Part<engine::Toggle>("Phone/Gender/Woman").SetOn(true);
  Part<engine::Slider>("Phone/Age Slider").SetValue(41);
  // With no time remaining in the answer, the dialog closes as registered and asks for no code.
  Answer(R"({"success": true, "remainingTime": 0})");
  phone->OnClickCheckPhone(0);
  Await();
  EXPECT_FALSE(phone->IsOpen());
  EXPECT_THAT(Toasts(), ElementsAre(Words("registration.toast.registered")));
  // Woman is stored as 0 and Man is sent as 1, so 0 is a real choice here and not a missing one.
  EXPECT_EQ(account.gender, 0);
  EXPECT_EQ(account.age, 41);

  // The test does not clear the mobile number, so the empty field below shows that authDone
  // decides, not whether a number is there.
  account.authDone = 0;
  phone->OpenDialog();
  EXPECT_EQ(Part<engine::TextInput>("Phone/Number").Text(), "");
  EXPECT_TRUE(Part<engine::TextInput>("Phone/Number").interactable);
}

TEST_F(Registration, TheCountdownOffersANewCodeWhenItEnds) {
  // Three seconds keep the test short. Below a minute the label has seconds only, "03s", while 120
  // seconds read "02m 00s".
  ReachCodeStep(3);
  EXPECT_TRUE(PhoneShows("Code/Timer"));
  EXPECT_FALSE(PhoneShows("Code/New Code"));
  EXPECT_EQ(Part<engine::Label>("Code/Timer/Time").Text(), "03s");
  // A little over three seconds, so that the countdown has surely passed its end whatever the
  // frame steps add up to.
  RunSeconds(3.05);
  EXPECT_EQ(Part<engine::Label>("Code/Timer/Time").Text(), "00s");
  EXPECT_FALSE(PhoneShows("Code/Timer"));
  EXPECT_TRUE(PhoneShows("Code/New Code"));

  Answer(R"({"success": true, "remainingTime": 120})");
  phone->OnClickRequestNewCode();
  Await();
  EXPECT_EQ(Step(), "Code");
  EXPECT_TRUE(PhoneShows("Code/Timer"));
  EXPECT_EQ(Part<engine::Label>("Code/Timer/Time").Text(), "02m 00s");
  RunSeconds(1);
  EXPECT_EQ(Part<engine::Label>("Code/Timer/Time").Text(), "01m 59s");

  phone->OnClickCloseDialog();
  // The closed dialog's label can still be read. It must not change over the next five seconds,
  // which shows that closing stops the countdown.
  const std::string left = Part<engine::Label>("Code/Timer/Time").Text();
  RunSeconds(5);
  EXPECT_EQ(Part<engine::Label>("Code/Timer/Time").Text(), left);
}

// These codes answer the check of a typed code and mean something else than for a number: 11 is a
// wrong code here but an invalid number there, and 7 is an expired code rather than a wait. Code 6
// sets the frame alone.
TEST_F(Registration, EachRefusalOfACodeHasItsMarkAndALockOutCloses) {
  struct Case {
    int code;
    std::string marks;
  };
  const Case cases[] = {
      {1, "Code/Entry/Frame, Code/Wrong"},
      {9, "Code/Entry/Frame, Code/Wrong"},
      {11, "Code/Entry/Frame, Code/Wrong"},
      {5, "Code/Entry/Frame, Code/Linked"},
      {6, "Code/Entry/Frame"},
      {7, "Code/Entry/Frame, Code/Expired"},
      {10, ""},
      {2, ""},
  };
  // One open dialog serves the whole table, and the typed code stays in the entry. Each check
  // therefore has to clear the marks before it, as code 10 after code 7 shows.
  ReachCodeStep();
  Part<engine::TextInput>("Code/Entry").SetText("12345");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.code);
    Answer(Refusal(each.code));
    phone->OnClickCheckCode();
    Await();
    EXPECT_EQ(Marks(), each.marks);
    EXPECT_TRUE(phone->IsOpen());
    EXPECT_FALSE(Shows("/Server/Waiting"));
  }
  EXPECT_THAT(Toasts(), IsEmpty());

  // Kept out of the table because it closes the dialog, which the rows expect to stay open.
  Answer(Refusal(13));
  phone->OnClickCheckCode();
  Await();
  EXPECT_THAT(Toasts(), ElementsAre(Words("registration.toast.try_later")));
  EXPECT_FALSE(phone->IsOpen());
}

TEST_F(Registration, AnAnswerThatCannotBeReadFailsQuietlyAndLeavesTheStep) {
  const test::ExpectedErrors expected;
  phone->OpenDialog();
  FillIn(kGood);
  // The first text is not JSON at all. The second is well-formed but has a word where a number
  // belongs, so it fails only when the field is read.
  for (const char* text : {"<html>", R"({"success": true, "remainingTime": "soon"})", ""}) {
    SCOPED_TRACE(text);
    Answer(text);
    phone->OnClickCheckPhone(0);
    Await();
    EXPECT_EQ(Step(), "Phone");
    EXPECT_EQ(Marks(), "");
    EXPECT_FALSE(Shows("/Server/Waiting"));
    // Toasts are taken in every row, so this means one toast for each failed answer, not one in
    // total.
    EXPECT_THAT(Toasts(), SizeIs(1));  // The server manager's connection toast.
  }
  referral->OpenDialog();
  Find<engine::TextInput>("/Referral/Dialog/Panel/Code").SetText("ABCDE");
  referral->OnClickCheck();
  Await();
  EXPECT_TRUE(referral->IsOpen());
  // An unreadable answer says nothing about the code, so the error that a refused code gets must
  // stay hidden.
  EXPECT_FALSE(Shows("/Referral/Dialog/Panel/Error"));
  EXPECT_FALSE(Shows("/Server/Waiting"));
}

// Confirms a phone twice, first without and then with an accepted referral code. Only the second
// may start the coin particles and report the reward.
TEST_F(Registration, AcceptedReferralCodeIsSavedAndPaysOutWhenThePhoneIsConfirmed) {
  auto& coins = Find<engine::ParticleSystem>("/Currency Particles/VantrelCoin");
  account.referralReward = 12'500;

  // Without an accepted referral code: no reward.
  ReachCodeStep();
  // Discards earlier reports, so that the empty check below speaks for this confirmation alone.
  Reports();
  Answer(R"({"success": true, "starCoins": 40})");
  Part<engine::TextInput>("Code/Entry").SetText("12345");
  phone->OnClickCheckCode();
  Await();
  // The paying half below runs the same single frame before it counts particles, so the zero here
  // is a fair comparison.
  RunFrames(1);
  EXPECT_THAT(Toasts(), ElementsAre(Words("registration.toast.registered")));
  EXPECT_FALSE(phone->IsOpen());
  EXPECT_EQ(account.authDone, 1);
  EXPECT_EQ(Count(coins.Particles()), 0);
  EXPECT_THAT(Reports(), IsEmpty());

  referral->OpenDialog();
  EXPECT_EQ(Find<engine::Label>("/Referral/Dialog/Panel/Reward/Amount").Text(), "12,500");
  Answer(Refusal(5));
  Find<engine::TextInput>("/Referral/Dialog/Panel/Code").SetText("WRONG1");
  referral->OnClickCheck();
  Await();
  EXPECT_TRUE(Shows("/Referral/Dialog/Panel/Error"));
  EXPECT_FALSE(SaveManager::Load(SaveManager::SetReferralCode, false));

  // The dialog stayed open with the same text in it, so the server's answer alone decides whether
  // the code is saved.
  Answer(R"({"success": true})");
  referral->OnClickCheck();
  Await();
  EXPECT_FALSE(referral->IsOpen());
  EXPECT_TRUE(SaveManager::Load(SaveManager::SetReferralCode, false));
  // The list also holds the code check and the refused attempt, so the accepted one is the last.
  EXPECT_THAT(server.Take().back().body, HasSubstr("referralCode=WRONG1"));

  // The first half confirmed the phone. Unless this is undone, the dialog opens with its number
  // locked and the code step is not reached as a new player would reach it.
  account.authDone = 0;
  ReachCodeStep();
  // 12540 is the 40 coins from before plus the reward of 12500, and the report below must name the
  // reward and not the new total.
  Answer(R"({"success": true, "starCoins": 12540})");
  Part<engine::TextInput>("Code/Entry").SetText("12345");
  phone->OnClickCheckCode();
  Await();
  RunFrames(1);
  EXPECT_GT(Count(coins.Particles()), 0);
  // The two literals are joined into one string, so one report is expected.
  EXPECT_THAT(Reports(), ElementsAre(R"({"kind":"resource","flow":"Source","currency":"VantrelCoin","amount":12500,)"
                                     R"("itemType":"Others","itemId":"Enter_Referral_Code"})"));
}

// The pair of response and vtRegistered picks the panel: response 1 leads to Connect when
// vtRegistered is 1, but closes with a toast when it is 0. The last two rows are the same answer
// twice, and only the first of them may report the connection.
TEST_F(Registration, TheWalletCheckSavesTheConnectionOnlyTheFirstTime) {
  struct Case {
    std::string answer;
    std::string panel;  ///< What shows afterwards; "closed" when nothing does.
    std::vector<std::string> toasts;
    std::vector<std::string> reports;
  };
  const std::string dimension = R"({"kind":"dimension","dimension":1,"value":"Connect_To_Wallet"})";
  const Case cases[] = {
      {R"({"success": true, "response": 0, "vtRegistered": 1})", "Check", {}, {}},
      {R"({"success": true, "response": 1, "vtRegistered": 0})",
       "closed",
       {Words("registration.toast.not_signed_up")},
       {}},
      {R"({"success": true, "response": 2, "vtRegistered": 1})", "Main", {}, {}},
      {R"({"success": true, "response": 1, "vtRegistered": 1})", "Connect", {}, {dimension}},
      {R"({"success": true, "response": 1, "vtRegistered": 1})", "Connect", {}, {}},
  };
  account.mobile = kGood;
  Reports();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.answer);
    vantrel->OpenDialog();
    EXPECT_EQ(Find<engine::Label>("/Vantrel Warning/Dialog/Panel/Main/Number").Text(), kGood);
    Answer(each.answer);
    vantrel->OnClickCheckRegister();
    Await();
    std::string shown = "closed";
    // Should more than one panel show, the later name wins; should none show, the result stays
    // "closed".
    for (const char* panel : {"Main", "Check", "Connect"}) {
      if (Shows(fmt::format("/Vantrel Warning/Dialog/Panel/{}", panel))) shown = panel;
    }
    EXPECT_EQ(shown, each.panel);
    EXPECT_EQ(Toasts(), each.toasts);
    EXPECT_EQ(Reports(), each.reports);
    EXPECT_FALSE(Shows("/Server/Waiting"));
    // The saved flag outlives its row, so this holds only while the Connect rows come last. A row
    // for another panel after them would still find the flag set.
    EXPECT_EQ(SaveManager::Load(SaveManager::ConnectToWallet, false), each.panel == "Connect");
  }

  // Being offline must close the dialog and take the waiting cover away, so that the player is not
  // left stuck behind it.
  device.handset.isOnline = false;
  vantrel->OpenDialog();
  vantrel->OnClickCheckRegister();
  Await();
  EXPECT_FALSE(vantrel->IsOpen());
  EXPECT_FALSE(Shows("/Server/Waiting"));
}

TEST_F(Registration, TheWarningsLeadToThePhoneDialogAndToTheWallet) {
  auto& warning = Find<WarningGameRegisterDialog>("/Phone Warning");
  warning.OpenDialog();
  EXPECT_TRUE(warning.IsOpen());
  warning.OnClickRegister();
  EXPECT_FALSE(warning.IsOpen());
  EXPECT_TRUE(phone->IsOpen());
  phone->OnClickCloseDialog();

  account.vtRegisterLink = "https://vantrel.example/sign-up";
  account.mobile = kGood;
  Reports();
  // Opens the Connect panel directly, without a wallet check, and reports Open_Wallet rather than
  // Connect_To_Wallet.
  vantrel->OpenConnectDialog();
  EXPECT_TRUE(Shows("/Vantrel Warning/Dialog/Panel/Connect"));
  EXPECT_EQ(Find<engine::Label>("/Vantrel Warning/Dialog/Panel/Connect/Number").Text(), kGood);
  EXPECT_THAT(Reports(), ElementsAre(R"({"kind":"dimension","dimension":1,"value":"Open_Wallet"})"));
  vantrel->OnClickOpenVantrel();
  EXPECT_FALSE(vantrel->IsOpen());
  vantrel->OpenDialog();
  vantrel->OnClickRegister();
  EXPECT_FALSE(vantrel->IsOpen());
  // Opening the wallet and registering each send one intent. The second is the registration, so it
  // is the one that must carry the sign-up link.
  const auto intents = device.handset.intents.Take();
  ASSERT_THAT(intents, SizeIs(2));
  EXPECT_EQ(intents[1].data, "https://vantrel.example/sign-up");
}

// The start-up tests show that a newly registered player is offered the referral code as the game begins.
TEST_F(Registration, ANewPlayerIsOfferedTheReferralCodeAndThenThePhone) {
  EXPECT_FALSE(referral->IsOpen());
  EXPECT_FALSE(phone->IsOpen());

  // Opens the referral dialog alone; the phone dialog must wait until the player closes it.
  Find<PlayerRegisterManager>("/Managers/Register").OpenIDCodeRegister();
  EXPECT_TRUE(referral->IsOpen());
  EXPECT_FALSE(phone->IsOpen());
  referral->OnClickCloseDialog();
  EXPECT_TRUE(phone->IsOpen());
  phone->OnClickCloseDialog();
  referral->OpenDialog();
  referral->OnClickCloseDialog();
  EXPECT_FALSE(phone->IsOpen());  // Only the first close leads on.

  Find<PlayerRegisterManager>("/Managers/Register").OnClickOpenPlayerRegister();
  EXPECT_TRUE(phone->IsOpen());
}

// The code comes as a text message from the stand-in server, and the player types it.
TEST_F(Registration, SignsUpWithTheStandInServer) {
  // Declared before the server, as are the lock and the message, so all three outlive it: locals
  // are destroyed in reverse order, and the server's callback uses the last two.
  const test::TemporaryFolder folder;
  std::mutex lock;
  std::string message;
  const local_server::Server standIn({.dataFolder = folder.Path(),
                                      .contentFolder = test::ShippedAssets() / "server",
                                      .sendCode = [&](const std::string&, const std::string& code) {
                                        // The lock guards the message, which this callback writes
                                        // and the test reads further down.
                                        const std::lock_guard hold(lock);
                                        message = code;
                                      }});
  // Host and certificate have to be in place before the first request, which is the registration
  // below.
  device.settings.serverHost = standIn.Host();
  device.settings.caFile = standIn.CertificateFile();
  const auto keepIdentity = [](const PlayerRegisterResult& record) {
    SaveManager::Save(SaveManager::USER_ID, record.userId);
    SaveManager::Save(SaveManager::SECRET_KEY, record.secretkey);
  };
  // The phone dialog needs a player that this server knows, so one is registered first and the
  // callback saves the user id and secret key it returns.
  Locate<ServerManager>()->PlayerRegister({this, keepIdentity}, {}, {});
  Await();

  phone->OpenDialog();
  FillIn(kGood);
  phone->OnClickCheckPhone(0);
  Await();
  ASSERT_EQ(Step(), "Code");
  EXPECT_EQ(Part<engine::Label>("Code/Timer/Time").Text(), "02m 00s");
  {
    const std::lock_guard hold(lock);
    device.handset.ShowMessage(message);
  }
  const std::string code = device.handset.messages.Take().at(0);
  // Picks a code that is sure to be wrong, even if the real one is 00000. It has five characters,
  // so it is sent to the server and not turned down in the dialog.
  Part<engine::TextInput>("Code/Entry").SetText(code == "00000" ? "11111" : "00000");
  phone->OnClickCheckCode();
  Await();
  EXPECT_EQ(Marks(), "Code/Entry/Frame, Code/Wrong");

  // A wrong attempt must not use up the code: the real one still works afterwards.
  Part<engine::TextInput>("Code/Entry").SetText(code);
  phone->OnClickCheckCode();
  Await();
  EXPECT_FALSE(phone->IsOpen());
  EXPECT_EQ(account.authDone, 1);
  EXPECT_EQ(account.mobile, kGood);
}

}  // namespace
}  // namespace pelmora
