/*
 * The tests drive the player skin dialog inside a running scene: they place the row of cards, call
 * the buttons' click handlers directly, and read the outcome from labels, wallet and save. The row
 * decides which card is current and the handlers act on that card, so a case opens the dialog and
 * scrolls before it buys. Wallet, ownership and the worn skin carry over from step to step within
 * a case, which makes the order of its purchases matter. The last case runs on an online stage
 * with one price changed, to follow a sale for real money.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/progress/properties_manager.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/camera_manager.h"
#include "game/progression/player_skins/player_skin_dialog.h"
#include "game/progression/player_skins/player_skin_manager.h"
#include "game/progression/player_skins/player_skin_reference.h"
#include "game/progression/shop/shop_manager.h"
#include "tests/game/simulation/yard.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

// The shipped skins: the coach (free, worn from the start), the jogger (300 money), the lifter (900 money or 5 gems,
// +1 capacity), the sprinter (15 gems or 40 brand coins, +0.5 speed), and two dearer ones.
class PlayerSkins : public Yard {
 protected:
  PlayerSkinManager& Manager() { return *Locate<PlayerSkinManager>(); }
  PlayerSkinDialog& Shop() { return *Manager().GetDialog(); }
  Object& Panel() { return *Shop().Self().Find("Dialog/Panel"); }
  Object& Card(int index) { return *Panel().Find("Row/Cards/Content")->Children()[index]; }
  static std::string Picture(Object& object, const std::string& path = ".") {
    // The default path "." takes the object itself and skips Find, so one helper reads both a
    // card's own picture and one below it.
    return (path == "." ? object : *object.Find(path)).Get<engine::Image>().ShownSprite()->Name();
  }
  void Scroll(int card);
  bool Shown(const std::string& path) { return Panel().Find(path)->IsActiveInScene(); }
  PropertiesManager& Wallet() { return *Locate<PropertiesManager>(); }
  // Spends the whole balance, so that the amount a test adds next is the exact total, whatever the
  // wallet began with.
  void Empty(PropertyType type) { Wallet().UseProperty(type, Wallet().GetProperty(type)); }
  // Opening makes the first card current, so the scroll has to come second. A case has only a few
  // frames after this before the row is put back to card 0: eleven frames are still short of that,
  // fifteen are past it.
  void Open(int card) {
    Shop().OpenDialog();
    Scroll(card);
  }
};

// The scroll arithmetic divides by this count less one, so it has to match the skin list, or
// Scroll stops off the card it was asked for.
constexpr int kSkins = 6;

/// Drags the shop's row, in effect, until that card stands in the middle.
void Scroll(PlayerSkinDialog& shop, int card) {
  // The position runs from 0 at the first card to 1 at the last, and six cards have five gaps:
  // card 3 stands at 3 / 5 = 0.6. The float literal keeps the division from being a whole-number
  // one.
  shop.Self().Find("Dialog/Panel/Row/Cards")->Get<engine::ScrollView>().SetPosition(card / (kSkins - 1.0f));
}

// The qualified call is needed because the member's name hides the free function inside the class.
// The frame run here counts towards the delay after which the row is put back.
void PlayerSkins::Scroll(int card) {
  pelmora::Scroll(Shop(), card);
  RunFrames(1);
}

TEST_F(PlayerSkins, AFirstStartOwnsAndWearsTheDefaultAndListsTheRestUnowned) {
  const auto saved = SaveManager::Load(SaveManager::PlayerSkinsData, std::vector<SkinsData>{});
  // Stops the test here if the save is missing, since the empty fallback list must not be indexed
  // below.
  ASSERT_EQ(Count(saved), 6);
  EXPECT_TRUE(saved[0].active && saved[0].purchased);
  for (int i = 1; i < 6; ++i) EXPECT_FALSE(saved[i].active || saved[i].purchased) << i;
  // The fallback of -1 is no skin's ID, so a key that was never saved cannot pass for the coach's
  // 0.
  EXPECT_EQ(SaveManager::Load(SaveManager::Player_Skin_Id, -1), 0);
  EXPECT_EQ(Manager().GetActiveSkin()->ID, 0);
  EXPECT_EQ(Manager().GetSkinPower(UpgradeType::PlayerSpeed), 0);
}

TEST_F(PlayerSkins, TheCardNearestTheMiddleIsCurrentAndGrowsAsTheRowMoves) {
  Open(3);
  EXPECT_EQ(Shop().CurrentIndex(), 3);
  EXPECT_EQ(Panel().Find("Heading/Name")->Get<engine::Label>().Text(), "Sprinter");
  EXPECT_NEAR(Card(3).Position().x, 0, 1e-4) << "the row puts the current card on the world's origin";
  // With the frame inside Scroll this makes seven, enough for the growth to finish but too few for
  // the row to be put back.
  RunFrames(6);
  for (int index = 0; index < kSkins; ++index) {
    EXPECT_FLOAT_EQ(Card(index).LocalScale().x, index == 3 ? 1.1f : 1.0f) << index;
  }

  // The row between two cards: the current one changes as soon as the next is nearer, and only then.
  engine::ScrollView& row = Panel().Find("Row/Cards")->Get<engine::ScrollView>();
  // The distance between neighbouring cards, a fifth of the range. At 3.45 pitches card 3 is 0.45
  // away and card 4 is 0.55; at 3.55 it is the other way round, so the change is pinned close to
  // 3.5.
  const float pitch = row.Range() / (kSkins - 1);
  row.SetOffset(3.45f * pitch);
  EXPECT_EQ(Shop().CurrentIndex(), 3);
  row.SetOffset(3.55f * pitch);
  EXPECT_EQ(Shop().CurrentIndex(), 4);
  EXPECT_EQ(Panel().Find("Heading/Name")->Get<engine::Label>().Text(), "Champion");
  // Few enough frames to catch the growth under way: card 4 is strictly between the two sizes, and
  // card 3 has begun to shrink.
  RunFrames(3);
  EXPECT_GT(Card(4).LocalScale().x, 1.0f) << "growing over a tenth of a second";
  EXPECT_LT(Card(4).LocalScale().x, 1.1f);
  EXPECT_LT(Card(3).LocalScale().x, 1.1f);
}

TEST_F(PlayerSkins, OfTwoCardsAsNearTheMiddleTheLaterIsCurrent) {
  Open(3);
  // The pairs name the later card second and then first, and expect 2 and 4, so the higher index
  // must win and not the place in the pair.
  for (const auto& [one, other] : {std::pair{1, 2}, std::pair{4, 0}}) {
    // The others wait at x = 3, which leaves the two at 0.5 as the only nearest cards.
    for (int index = 0; index < kSkins; ++index) Card(index).SetPosition({3, 1, 0});
    Card(one).SetPosition({0.5f, 1, 0});
    Card(other).SetPosition({0.5f, 1, 0});
    // Called directly because the cards were moved by hand and the row itself did not scroll.
    Shop().SkinScroll();
    EXPECT_EQ(Shop().CurrentIndex(), std::max(one, other));
  }
}

TEST_F(PlayerSkins, TheShopOpensOnTheFirstCardAndPutsTheRowBackThereAfterAFifthOfASecond) {
  Open(4);
  // Closed after a single frame, before the first opening has put the row back.
  Shop().CloseDialog();
  Shop().OpenDialog();
  EXPECT_EQ(Shop().CurrentIndex(), 0) << "not the card that it was left at";
  EXPECT_EQ(Panel().Find("Heading/Name")->Get<engine::Label>().Text(), "Coach");

  Scroll(2);  // The player drags at once...
  EXPECT_EQ(Shop().CurrentIndex(), 2);
  // Eleven frames since the opening, counting the one in Scroll: still short of the fifth of a
  // second. The four below make fifteen, which is past it.
  RunFrames(10);
  EXPECT_EQ(Shop().CurrentIndex(), 2);
  RunFrames(4);  // ...and the row is put back when it has settled.
  EXPECT_EQ(Shop().CurrentIndex(), 0);
  EXPECT_EQ(Panel().Find("Row/Cards")->Get<engine::ScrollView>().Position(), 0);
}

TEST_F(PlayerSkins, CardsAndTheHeadingShowTheRaritysAndTheBonussPictures) {
  Open(2);  // The lifter: uncommon, +1 capacity.
  EXPECT_EQ(Picture(Panel(), "Heading/Rank"), "pictures/rarities/uncommon.svg");
  // Card 3 is not current here, so its picture shows that a card keeps its own rarity while the
  // heading follows the current one.
  EXPECT_EQ(Picture(Card(3)), "pictures/rarities/rare.svg");
  EXPECT_EQ(Picture(Card(2)), "pictures/rarities/uncommon.svg");
  EXPECT_EQ(Picture(Card(2), "Power/Picture"), "pictures/skin_powers/capacity.svg");
  EXPECT_EQ(Card(2).Find("Power/Label")->Get<engine::Label>().Text(), "1");
  EXPECT_FALSE(Card(0).Find("Power")->IsActive()) << "the coach has no bonus";
  EXPECT_EQ(Picture(Card(5), "Power/Picture"), "pictures/skin_powers/speed.svg");
  Scroll(5);
  EXPECT_EQ(Picture(Panel(), "Heading/Rank"), "pictures/rarities/legendary.svg");
}

TEST_F(PlayerSkins, ASkinIsRefusedForWantOfMoneyAndThenBoughtWornAndSaved) {
  Empty(PropertyType::Money);
  // One short of the jogger's price of 300, so the refusal is tested right at its limit.
  Wallet().AddProperty(PropertyType::Money, 299);
  Open(1);
  EXPECT_TRUE(Shown("Buttons/Buy/Money"));
  EXPECT_EQ(Panel().Find("Buttons/Buy/Money/Label")->Get<engine::Label>().color.g, 0) << "red";
  EXPECT_FALSE(Shown("Buttons/Buy/VantrelCoin")) << "brand coins are offered only where the server keeps them";

  Shop().OnClickBuyMoney();
  EXPECT_EQ(Wallet().GetProperty(PropertyType::Money), 299) << "nothing taken";
  EXPECT_FALSE(Manager().GetSkinData(1)->purchased);
  EXPECT_EQ(Manager().GetActiveSkin()->ID, 0);

  // 299 + 1 = 300: a balance equal to the price is enough and leaves exactly nothing.
  Wallet().AddProperty(PropertyType::Money, 1);
  Shop().OnClickBuyMoney();
  EXPECT_EQ(Wallet().GetProperty(PropertyType::Money), 0);
  EXPECT_EQ(Manager().GetActiveSkin()->ID, 1);
  EXPECT_EQ(SaveManager::Load(SaveManager::Player_Skin_Id, -1), 1);
  EXPECT_FALSE(Shown("Buttons/Buy"));
  EXPECT_TRUE(Shown("Buttons/Worn"));

  // Back to the coach, and the jogger again for nothing.
  Scroll(0);
  Shop().OnClickBuyFree();
  Scroll(1);
  EXPECT_TRUE(Shown("Buttons/Wear"));
  // The wallet is empty by now, so wearing the jogger again proves that an owned skin is put on
  // through the same handler without being paid for.
  Shop().OnClickBuyMoney();
  EXPECT_EQ(Manager().GetActiveSkin()->ID, 1);
  EXPECT_EQ(Wallet().GetProperty(PropertyType::Money), 0);
}

TEST_F(PlayerSkins, EveryOwnedSkinShowsTheCheckButtonTheWornOneIncludedAndOnlyAnUnownedOneTheBuyButton) {
  Empty(PropertyType::Money);
  Wallet().AddProperty(PropertyType::Money, 300);
  Open(0);
  struct Case {
    const char* when;
    int card;
    bool buy, check, worn;
  };
  // Scrolls first, because the buttons describe the current card. Wear and Worn are checked
  // separately since both show on the worn skin.
  const auto expect = [&](const Case& c) {
    Scroll(c.card);
    EXPECT_EQ(Shown("Buttons/Buy"), c.buy) << c.when;
    EXPECT_EQ(Shown("Buttons/Wear"), c.check) << c.when;
    EXPECT_EQ(Shown("Buttons/Worn"), c.worn) << c.when;
  };
  expect({"the coach, worn from the start", 0, false, true, true});
  expect({"the jogger, not owned", 1, true, false, false});
  // Buys the jogger because the check just before left the row on card 1.
  Shop().OnClickBuyMoney();
  expect({"the jogger, just bought and so worn", 1, false, true, true});
  expect({"the coach, owned and no longer worn", 0, false, true, false});
}

TEST_F(PlayerSkins, LocalGemsBuyASkinWhoseBonusTheWornSkinAddsToItsPower) {
  Empty(PropertyType::EnGem);
  Open(3);
  EXPECT_TRUE(Shown("Buttons/Buy/Gem"));
  EXPECT_FALSE(Shown("Buttons/Buy/Money"));
  Shop().OnClickBuyGem();
  EXPECT_FALSE(Manager().GetSkinData(3)->purchased);

  // The sprinter costs 15 gems, so 20 leaves 5, a remainder that tells a correct price from an
  // emptied wallet.
  Wallet().AddProperty(PropertyType::EnGem, 20);
  int changes = 0;
  // Added after the refused attempt, so the count covers the successful purchase alone.
  Manager().OnChangePlayerSkin.Add(&Manager(), [&] { ++changes; });
  Shop().OnClickBuyGem();
  EXPECT_EQ(Wallet().GetProperty(PropertyType::EnGem), 5);
  const auto savedGems = SaveManager::Load<std::map<PropertyType, int64_t>>(SaveManager::PlayerPropertiesMain);
  EXPECT_EQ(savedGems.at(PropertyType::EnGem), 5) << "the price is saved with the skin";
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Manager().GetSkinPower(UpgradeType::PlayerSpeed), 0.5f);
  // A bonus counts only towards its own upgrade type: the sprinter's speed adds nothing to profit.
  EXPECT_EQ(Manager().GetSkinPower(UpgradeType::Profit), 0);
  EXPECT_TRUE(Shown("Power"));
  EXPECT_EQ(Panel().Find("Power/Amount")->Get<engine::Label>().Text(), "+0.5");
}

TEST_F(PlayerSkins, WhereTheCitysSpotIsNotOutTheButtonOpensTheShopBesideThePlayerOnTheClearSide) {
  // A floor, and a wall where the stand would stand first: on the player's right as the camera sees it.
  const Quat camera = Locate<CameraManager>()->GetRotateForLookAtCamera();
  // Flattened and normalised, this is a unit step along the floor, so the wall's centre is 1.5
  // from the player's spot whatever the camera's tilt.
  const Vec3 right = engine::Normalized(engine::Flat(camera * kRight));
  // Doubled braces are fmt's escape for literal ones; the two single pairs take the wall's x and
  // z.
  Build(fmt::format(R"(
Floor: {{size: [12, 1, 12]}}
children: [{{at: [{}, 0, {}], Obstacle: {{size: [2, 1, 2]}}}}]
)",
                    right.x * 1.5f, right.z * 1.5f));
  StandAt(kZero);
  const Vec3 at = ThePlayer().Self().Position();
  Manager().OnClickOpenDialog();
  ASSERT_TRUE(Shop().IsOpen());
  EXPECT_TRUE(ThePlayer().forceTask);
  EXPECT_EQ(ThePlayer().Self().Position(), at) << "the player is held where it stands";
  Object& stand = *Manager().Self().Find("Stand");
  EXPECT_TRUE(stand.IsActiveInScene());
  // The dot product is the signed distance along the camera's right: a stand 1.5 to the left gives
  // -1.5, while one on the wall's side would be positive.
  EXPECT_LT(glm::dot(stand.Position() - at, right), -1) << "set down on the side clear of the wall";

  // The current skin's model stands on it, and one bought here is worn and saved.
  Object& top = *stand.Find("Top");
  Scroll(1);
  ASSERT_EQ(Count(top.Children()), kSkins);
  // Each skin has its model under the top, and the current one is picked by its active flag, so
  // the count stays at six.
  for (int index = 0; index < kSkins; ++index) EXPECT_EQ(top.Children()[index]->IsActive(), index == 1) << index;
  Empty(PropertyType::Money);
  Wallet().AddProperty(PropertyType::Money, 300);
  Shop().OnClickBuyMoney();
  EXPECT_EQ(Wallet().GetProperty(PropertyType::Money), 0);
  EXPECT_EQ(SaveManager::Load(SaveManager::Player_Skin_Id, -1), 1);

  Shop().CloseDialog();
  EXPECT_FALSE(ThePlayer().forceTask);
  EXPECT_FALSE(stand.IsActiveInScene());
}

/// The game scene with a store whose catalogue has come, and a champion's skin that is sold for real money.
struct SkinsAndShop : test::OnlineStage {
  // The prices are edited before Play so that the game starts with them. If the champion's price
  // text is no longer in the file, find returns npos and replace throws, so a changed asset stops
  // the test here.
  SkinsAndShop() {
    std::string skins = assets.ReadFile("player_skins.yaml");
    const std::string champion = "[{costType: Gem, price: 40}, {costType: VantrelCoin, price: 100}]";
    skins.replace(skins.find(champion), champion.size(), "[{costType: RealBuy, price: 199}]");
    assets.AddFile("player_skins.yaml", skins);
    Play();
  }
};

TEST_F(SkinsAndShop, ASkinSoldForRealMoneyLeadsToTheShopAndIsNotGivenAway) {
  PlayerSkinManager& skins = *Locate<PlayerSkinManager>();
  PlayerSkinDialog& dialog = *skins.GetDialog();
  int shopOpened = 0;
  Locate<ShopManager>()->OnOpenShop.Add(&skins, [&] { ++shopOpened; });
  int closed = 0;
  // Counts the event as well as asking IsOpen, because listeners depend on being told of the
  // close.
  dialog.OnCloseDialog.Add(&skins, [&] { ++closed; });
  dialog.OpenDialog();
  const auto shown = [&](const char* price) {
    return dialog.Self().Find(fmt::format("Dialog/Panel/Buttons/Buy/{}", price))->IsActiveInScene();
  };
  Scroll(dialog, 3);
  EXPECT_FALSE(shown("RealBuy")) << "no price of that kind";
  Scroll(dialog, 4);
  EXPECT_TRUE(shown("RealBuy"));
  EXPECT_FALSE(shown("Gem"));

  // Card 4 is current and has only a real-money price. The handler opens the shop and closes this
  // dialog, and ownership and the worn skin stay as they were.
  dialog.OnClickBuyReal();
  EXPECT_EQ(shopOpened, 1);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(closed, 1) << "the skin spot lets the player go";
  EXPECT_FALSE(skins.GetSkinData(4)->purchased);
  EXPECT_EQ(skins.GetActiveSkin()->ID, 0);
}

}  // namespace
}  // namespace pelmora
