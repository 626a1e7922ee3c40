/*
 * Drives the dialogs for the player's name and avatar in a running scene against a scripted
 * server. A test sets the server's next answer, acts through the dialogs, then compares the forms
 * that were sent with what the dialogs, the save and the account show. The name tests follow the
 * price of a change and what is kept when it fails half way; the avatar tests cover the ways of
 * paying and the views that show the picture. Answers stay in force until the next one is set, and
 * reading the sent forms empties the server's record.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "framework/saves/save_manager.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "online/profile/edit_avatar_dialog.h"
#include "online/profile/edit_name_dialog.h"
#include "online/profile/profile_manager.h"
#include "online/server/server_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kFine = R"({"success": true, "errorCode": 0})";
// NameMarks lists the marks in this order, so the expected strings in the tests depend on it.
constexpr const char* kNameMarks[] = {"Name/Frame", "Too Short", "Too Long", "Same"};

/// The region-bound edition's game scene, with the player's profile and its dialogs.
struct Profile : test::OnlineStage {
  Profile() {
    ServerManager::LocalIp->iran = true;
    Play();
    // Set after Play, because the answers to the start of the game rebuild the account.
    account.gem = 100;
    account.starCoins = 50;
    // These pointers belong to the scene that Play has just built. A test that plays again has to
    // look them up anew.
    names = &Find<EditNameDialog>("/Edit Name");
    avatars = &Find<EditAvatarDialog>("/Edit Avatar");
    Locate<ProfileManager>()->OpenProfile();
  }

  void Answer(std::string body) { server.AnswerWith({.body = std::move(body)}); }
  bool Shows(std::string_view path) { return Find(path).IsActiveInScene(); }

  /// The name dialog's marks that show.
  std::string NameMarks() {
    std::string shown;
    for (const char* mark : kNameMarks) {
      if (Shows(fmt::format("/Edit Name/Dialog/Panel/{}", mark)))
        shown += (shown.empty() ? "" : ", ") + std::string(mark);
    }
    return shown;
  }

  // Opens the dialog, fills in the name and presses the button, but does not wait. The request is
  // still on its way on return, so Sent or Await has to follow before a result is checked.
  void TypeName(std::string_view name) {
    names->OpenEditProfile();
    Find<engine::TextInput>("/Edit Name/Dialog/Panel/Name").SetText(name);
    names->OnClickConnectToServer();
  }

  /// The forms sent since the last call, each as its path and then its body.
  std::vector<std::string> Sent() {
    RunSeconds(0.3);  // A paid change is two round trips.
    std::vector<std::string> sent;
    // Path and body are joined so that one HasSubstr can look for either the endpoint or a form
    // field.
    for (const auto& request : server.Take()) sent.push_back(request.path + " " + request.body);
    return sent;
  }

  AvatarItemReference& Tile(std::string_view name) {
    return Find<AvatarItemReference>(fmt::format("/Edit Avatar/Dialog/Panel/Avatars/{}", name));
  }
  const engine::Sprite* HudAvatar() {
    return Find<engine::Image>("/Canvas/Main/Hud/Menu/Profile/Picture").ShownSprite();
  }

  PlayerServerData& account = *ServerManager::PlayerServerData;
  EditNameDialog* names = nullptr;
  EditAvatarDialog* avatars = nullptr;
};

TEST(NameLength, CountsAsTheServerDoesInUtf16Units) {
  EXPECT_EQ(EditNameDialog::NameLength(""), 0);
  EXPECT_EQ(EditNameDialog::NameLength("abc"), 3);
  EXPECT_EQ(EditNameDialog::NameLength("سارا"), 4);
  EXPECT_EQ(EditNameDialog::NameLength("a💪"), 3);  // Beyond the first plane: two units.
}

TEST_F(Profile, ANameOutsideTheRulesIsMarkedAndNothingIsSent) {
  SaveManager::Save(SaveManager::PLAYER_NAME, std::string("Arash"));
  struct Case {
    std::string name;
    const char* marks;
  };
  // The bounds are 3 and 20 UTF-16 units. The last name has 20 characters but 19 + 2 = 21 units,
  // so it is too long. An empty name gets the same mark as a short one.
  const Case cases[] = {
      {"Arash", "Name/Frame, Same"},
      {"ab", "Name/Frame, Too Short"},
      {"", "Name/Frame, Too Short"},
      {std::string(21, 'x'), "Name/Frame, Too Long"},
      {"نام‌های خیلی خیلی بلند", "Name/Frame, Too Long"},  // 22 units with its half space.
      {std::string(19, 'x') + "💪", "Name/Frame, Too Long"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    TypeName(each.name);
    EXPECT_EQ(NameMarks(), each.marks);
    // The rules are checked in the game, before any request.
    EXPECT_THAT(Sent(), IsEmpty());
  }
  // The two length messages each tell their own bound.
  EXPECT_THAT(Find<engine::Label>("/Edit Name/Dialog/Panel/Too Long/Text").Text(), HasSubstr("20"));
  EXPECT_THAT(Find<engine::Label>("/Edit Name/Dialog/Panel/Too Short/Text").Text(), HasSubstr("3"));
  EXPECT_THAT(Find<engine::Label>("/Edit Name/Dialog/Panel/Too Short/Text").Text(), testing::Not(HasSubstr("20")));

  Answer(kFine);
  size_t forms = 1;  // The first change is free, and each later one pays first.
  // Two of the names sit exactly on the bounds, at 3 and 20 units. The one between them holds
  // format marks, which must reach the label unchanged.
  for (const std::string& name : {std::string("abc"), std::string("{0} %s {}"), std::string(20, 'y')}) {
    SCOPED_TRACE(name);
    TypeName(name);
    EXPECT_EQ(NameMarks(), "");
    // exchange returns the old value and leaves 2 behind: one form is expected in the first round,
    // and a payment plus a rename in each later one.
    EXPECT_THAT(Sent(), SizeIs(std::exchange(forms, 2)));
    EXPECT_EQ(Find<engine::Label>("/Profile/Dialog/Panel/Player/Details/Name/Text").Text(), name);
  }
}

TEST_F(Profile, TheFirstNameChangeIsFreeAndEachLaterOneCostsTenGemsMoreFirst) {
  Answer(kFine);
  names->OpenEditProfile();
  EXPECT_TRUE(Shows("/Edit Name/Dialog/Panel/Buttons/Free"));
  EXPECT_FALSE(Shows("/Edit Name/Dialog/Panel/Buttons/Buy"));
  TypeName("Sara");
  std::vector<std::string> sent = Sent();
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_THAT(sent[0], HasSubstr("UpdatePlayerName"));
  EXPECT_THAT(sent[0], HasSubstr("nickName=Sara"));
  EXPECT_FALSE(names->IsOpen());
  EXPECT_EQ(SaveManager::Load<int>(SaveManager::EditNameCount), 1);
  EXPECT_EQ(account.nickName, "Sara");

  // The price is ten gems for each change already made: 10 with a count of 1, and 20 with a count
  // of 2. The payment must come before the rename, as the order of the two forms shows.
  for (const auto& [name, price] : {std::pair{"Sina", "10"}, std::pair{"Nima", "20"}}) {
    names->OpenEditProfile();
    EXPECT_EQ(Find<engine::Label>("/Edit Name/Dialog/Panel/Buttons/Buy/Label").Text(), price);
    TypeName(name);
    sent = Sent();
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_THAT(sent[0], HasSubstr("ActivateSpecialItems"));
    EXPECT_THAT(sent[0], HasSubstr(fmt::format("cost={}", price)));
    EXPECT_THAT(sent[1], HasSubstr("UpdatePlayerName"));
    EXPECT_EQ(SaveManager::Load(SaveManager::PLAYER_NAME, ""), name);
  }

  // Too few gems on the server: the gem dialog opens and the name stays.
  Answer(R"({"success": false, "errorCode": 6})");
  TypeName("Mina");
  sent = Sent();
  // The refused payment ends the attempt, so the rename is not sent and the count below stays at
  // 3.
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_THAT(sent[0], HasSubstr("ActivateSpecialItems"));
  EXPECT_TRUE(Find<NotEnoughItem_Dialog>("/Not Enough").IsOpen());
  EXPECT_EQ(SaveManager::Load(SaveManager::PLAYER_NAME, ""), "Nima");
  EXPECT_EQ(SaveManager::Load<int>(SaveManager::EditNameCount), 3);
}

TEST_F(Profile, AChangePaidForAndThenRefusedIsKeptForTheNextTryWhateverItsName) {
  // One change already made means that the next one has to be paid for.
  SaveManager::Save(SaveManager::EditNameCount, 1);
  SaveManager::Save(SaveManager::PLAYER_NAME, std::string("Sara"));
  // The server takes the gems, then finds the name too short.
  Answer(kFine);
  // Swaps the answer between the two requests of one change: the payment succeeds and loads the
  // player data, which raises this event, and the rename that follows meets the refusal. The flag
  // makes the swap happen once, so a later load cannot undo a new answer. It sits behind a
  // shared_ptr because a lambda that is not mutable cannot change its own copies.
  Locate<ServerManager>()->OnPlayerDataLoaded.Add(this, [this, isCharged = std::make_shared<bool>(false)] {
    if (!std::exchange(*isCharged, true)) Answer(R"({"success": false, "errorCode": 11})");
  });
  TypeName("Kian");
  std::vector<std::string> sent = Sent();
  ASSERT_THAT(sent, SizeIs(2));
  EXPECT_THAT(sent[0], HasSubstr("ActivateSpecialItems"));
  EXPECT_EQ(NameMarks(), "Name/Frame, Too Short");
  EXPECT_EQ(SaveManager::Load(SaveManager::PLAYER_NAME, ""), "Sara");
  // The count moves only when a rename succeeds, so it stays at 1 although the gems are gone.
  EXPECT_EQ(SaveManager::Load<int>(SaveManager::EditNameCount), 1);
  names->OnClickCloseDialog();

  // The paid change outlasts the scene, and the next name goes through without a second charge.
  Play();
  names = &Find<EditNameDialog>("/Edit Name");
  Answer(kFine);
  names->OpenEditProfile();
  // The count of 1 alone would ask for 10 gems here. The free button shows that the earlier
  // payment was remembered.
  EXPECT_TRUE(Shows("/Edit Name/Dialog/Panel/Buttons/Free"));
  EXPECT_FALSE(Shows("/Edit Name/Dialog/Panel/Buttons/Buy"));
  TypeName("Kianoush");
  sent = Sent();
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_THAT(sent[0], HasSubstr("UpdatePlayerName"));
  EXPECT_EQ(SaveManager::Load(SaveManager::PLAYER_NAME, ""), "Kianoush");
  EXPECT_EQ(SaveManager::Load<int>(SaveManager::EditNameCount), 2);

  // That change used it up: the one after is charged again.
  names->OpenEditProfile();
  EXPECT_TRUE(Shows("/Edit Name/Dialog/Panel/Buttons/Buy"));
  // The count is 2 by now, the prepaid change included, hence 2 * 10 gems.
  EXPECT_EQ(Find<engine::Label>("/Edit Name/Dialog/Panel/Buttons/Buy/Label").Text(), "20");
  TypeName("Nima");
  sent = Sent();
  ASSERT_THAT(sent, SizeIs(2));
  EXPECT_THAT(sent[0], HasSubstr("cost=20"));
}

TEST_F(Profile, ANameThatTheServerRefusesIsMarkedAsItSays) {
  for (const auto& [code, marks] : {std::pair{11, "Name/Frame, Too Short"}, std::pair{12, "Name/Frame, Too Long"}}) {
    // The doubled braces are literal ones for fmt; the single pair takes the code.
    Answer(fmt::format(R"({{"success": false, "errorCode": {}}})", code));
    // "Kian" is within the bounds of the game itself, so a mark can come only from the server's
    // answer: 11 for too short, 12 for too long.
    TypeName("Kian");
    Await();
    EXPECT_EQ(NameMarks(), marks);
    EXPECT_EQ(SaveManager::Load(SaveManager::PLAYER_NAME, ""), "");
    // With the count still at 0, the second round is a free change too and sends no payment that
    // could be refused in its place.
    EXPECT_EQ(SaveManager::Load<int>(SaveManager::EditNameCount), 0);
  }
}

TEST_F(Profile, FreeAvatarsAreOwnedAndOthersAreBoughtForTheirCurrency) {
  avatars->OpenEditProfile();
  EXPECT_TRUE(Tile("coach").Purchased());
  EXPECT_TRUE(Tile("sprinter").Purchased());
  EXPECT_FALSE(Tile("lifter").Purchased());
  EXPECT_TRUE(Shows("/Edit Avatar/Dialog/Panel/Avatars/coach/Face/Tick"));
  EXPECT_TRUE(Shows("/Edit Avatar/Dialog/Panel/Avatars/lifter/Price/Money"));
  EXPECT_FALSE(Shows("/Edit Avatar/Dialog/Panel/Avatars/lifter/Price/Gem"));

  // Money is taken here, and nothing is asked of the server.
  Earn(600);
  // Choosing an avatar that is not owned opens the purchase question; the purchase itself waits
  // for OnClickBuyAvatar.
  Tile("lifter").OnClickButton();
  EXPECT_TRUE(Shows("/Edit Avatar/Buy"));
  avatars->OnClickBuyAvatar();
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(Money(), 100);
  EXPECT_TRUE(Tile("lifter").Purchased());
  EXPECT_FALSE(Shows("/Edit Avatar/Buy"));
  // The save holds an entry for every avatar id, owned or not. Ids 0 and 1 are the free ones, and
  // 2 is the one just bought.
  EXPECT_EQ(SaveManager::Load(SaveManager::AvatarsPurchaseState, std::map<int, bool>{}),
            (std::map<int, bool>{{0, true},
                                 {1, true},
                                 {2, true},
                                 {3, false},
                                 {4, false},
                                 {5, false},
                                 {6, false},
                                 {7, false},
                                 {8, false},
                                 {9, false},
                                 {10, false},
                                 {11, false}}));

  // Gems the server charges.
  Answer(kFine);
  Tile("boxer").OnClickButton();
  avatars->OnClickBuyAvatar();
  std::vector<std::string> sent = Sent();
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_THAT(sent[0], HasSubstr("itemType=Avatar"));
  // The form names the avatar by its id, 4, and not by the name of its tile.
  EXPECT_THAT(sent[0], HasSubstr("itemName=4"));
  EXPECT_TRUE(Tile("boxer").Purchased());

  // Too few brand coins: the dialog for them opens, and its option closes the picker.
  Tile("legend").OnClickButton();
  avatars->OnClickBuyAvatar();
  // The shortage is found in the game, so the server is not asked.
  EXPECT_THAT(Sent(), IsEmpty());
  auto& notEnough = Find<NotEnoughItem_Dialog>("/Not Enough");
  ASSERT_TRUE(notEnough.IsOpen());
  notEnough.OnClickInvite();
  EXPECT_FALSE(avatars->IsOpen());
  EXPECT_FALSE(Tile("legend").Purchased());
  // The invite option has just sent a request of its own. It is collected here, so that the last
  // check can count it.
  Await();
  EXPECT_THAT(server.Take(), SizeIs(1)) << "the invite option asks for the friends list";
}

TEST_F(Profile, SavingAnotherAvatarTellsTheServerAndEveryViewOfIt) {
  Answer(kFine);
  avatars->OpenEditProfile();
  // Kept for two comparisons: the picture must differ after the change, and the same one must come
  // back for an unknown id.
  const engine::Sprite* before = HudAvatar();
  // Saving the avatar that is already worn closes the dialog without a request.
  avatars->OnClickSave();
  EXPECT_THAT(Sent(), IsEmpty()) << "the avatar already worn";
  EXPECT_FALSE(avatars->IsOpen());

  avatars->OpenEditProfile();
  Tile("sprinter").OnClickButton();
  EXPECT_TRUE(Shows("/Edit Avatar/Dialog/Panel/Avatars/sprinter/Face/Tick"));
  EXPECT_FALSE(Shows("/Edit Avatar/Dialog/Panel/Avatars/coach/Face/Tick"));
  avatars->OnClickSave();
  const std::vector<std::string> sent = Sent();
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_THAT(sent[0], HasSubstr("avatarId=1"));
  EXPECT_EQ(SaveManager::Load<int>(SaveManager::PLAYER_AVATAR_ID), 1);
  EXPECT_NE(HudAvatar(), before);
  // The HUD and the profile panel each have an image of their own, and one save has to update
  // both.
  EXPECT_EQ(HudAvatar(), Find<engine::Image>("/Profile/Dialog/Panel/Player/Avatar/Picture").ShownSprite());

  // A refusal leaves the avatar as it was.
  Answer(R"({"success": false, "errorCode": 1})");
  avatars->OpenEditProfile();
  Tile("coach").OnClickButton();
  avatars->OnClickSave();
  Await();
  // The choice is stored only once the server accepts it, so the refused "coach" leaves id 1 in
  // the save.
  EXPECT_EQ(SaveManager::Load<int>(SaveManager::PLAYER_AVATAR_ID), 1);

  // An avatar that this game does not know shows as the default one.
  SaveManager::Save(SaveManager::PLAYER_AVATAR_ID, 99);
  // The id was written straight to the save, which redraws nothing by itself, so the views are
  // refreshed by hand.
  Locate<ProfileManager>()->SetAvatarDialogInfo();
  EXPECT_EQ(HudAvatar(), before);
}

TEST_F(Profile, ShowsTheAccountAndCopiesTheCode) {
  SaveManager::Save(SaveManager::ReferralCode, std::string("QX7KP2"));
  account.mobile = "09121234567";
  account.starCoins = 1234567;
  account.authDone = 1;
  account.age = 30;
  // The constructor opened the profile before these values were set. Opening it again fills the
  // labels from the new ones.
  Locate<ProfileManager>()->OpenProfile();
  EXPECT_EQ(Find<engine::Label>("/Profile/Dialog/Panel/Coins/Amount").Text(), "1,234,567");
  EXPECT_EQ(Find<engine::Label>("/Profile/Dialog/Panel/Player/Details/Phone/Number").Text(), "09121234567");
  EXPECT_TRUE(Shows("/Profile/Dialog/Panel/Account/Complete"));
  EXPECT_FALSE(Shows("/Profile/Dialog/Panel/Account/Connect"));
  Locate<ProfileManager>()->CopyReferralCode();
  EXPECT_EQ(device.handset.clipboard.Take(), std::vector<std::string>{"QX7KP2"});
}

}  // namespace
}  // namespace pelmora
