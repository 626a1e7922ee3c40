/*
 * Checks the way from effort to coins: a generator fills up and gives off charges, the hub hands
 * them to the built miners in turn, and each miner turns them into coins that are counted for the
 * server and the save. Tests enter this chain at different points, through a generator, the hub or
 * a single miner, so that a failure points to one stage. BuyNext comes first where a built miner
 * is needed.
 */
#include "engine/motion/animator.h"
#include "engine/motion/spline.h"
#include "engine/ui/image.h"
#include "framework/progress/game_data_loader.h"
#include "framework/saves/save_manager.h"
#include "game/events/occurrences/sport_machines_occurrence.h"
#include "game/progression/cities/city_controller.h"
#include "game/simulation/energy/electron_on_spline_pool_controller.h"
#include "game/simulation/energy/energy_generator_controller.h"
#include "game/simulation/energy/miner.h"
#include "game/simulation/energy/miners_controller.h"
#include "online/server/server_connection.h"
#include "tests/game/simulation/works.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

class Energy : public Works {
 protected:
  std::vector<int> Coins() { return {Held("Miner 0/Coins"), Held("Miner 1/Coins"), Held("Miner 2/Coins")}; }
  bool WantsPower() { return InCity("Miner 0/No Power").IsActive(); }

  // Hands the charges to the hub, which picks the miners, and then leaves 8 s for the coins to be
  // made.
  void Route(int charges) {
    for (int i = 0; i < charges; ++i) The<MinersController>("Hub").EnergyGenerated();
    Wait(8);
  }

  // Goes past the hub straight to one miner and lets no time pass, so the caller can look at it at
  // once.
  void Charge(int charges) {
    for (int i = 0; i < charges; ++i) The<Miner>("Miner 0").AddEnergy();
  }

  void Exercise(const std::string& machine, double seconds) {
    auto& generator = The<EnergyGeneratorController>(machine + "/Generator");
    generator.StartGenerate();
    Wait(seconds);
    generator.StopGenerate();
  }
};

TEST_F(Energy, TheBarKeepsItsFillBetweenExercisesAndAFullOneBecomesOneCoin) {
  BuyNext();
  const auto& bar = The<engine::Image>("Wired/Generator/Charge/Fill");
  Exercise("Wired", 1.5);
  Wait(5);
  // A full bar takes 2 s of exercise, so 1.5 s fills 1.5 / 2 = 0.75 of it. The five idle seconds
  // in between must not drain it.
  EXPECT_NEAR(bar.FillAmount(), 0.75, 0.001);

  // The missing 0.5 s fills the bar, which gives off its charge and starts again from empty.
  Exercise("Wired", 0.5);
  EXPECT_LT(bar.FillAmount(), 0.02);
  Wait(8);
  EXPECT_THAT(Coins(), ElementsAre(1, 0, 0));
}

TEST_F(Energy, ChargesGoRoundTheBuiltMinersAndAreLostWithoutOne) {
  Route(2);
  BuyNext();
  Route(3);
  // The two charges sent before the purchase are gone. The next three go to miners 0, 2 and 0,
  // since miner 1 is not built yet.
  EXPECT_THAT(Coins(), ElementsAre(2, 0, 1));

  BuyNext();
  Route(4);
  // The round goes on from where it stopped: 1, 2, 0, 1. That adds 1, 2 and 1 to the earlier 2, 0
  // and 1.
  EXPECT_THAT(Coins(), ElementsAre(3, 2, 2));
  // 3 + 4 = 7, without the two lost at the start.
  EXPECT_EQ(ServerConnection::GetCryptoEarned(), 7) << "those that the purchase saved, and the rest";
  EXPECT_EQ(Locate<CityController>()->GetCryptoEarnedForServer(), 0);
}

TEST_F(Energy, ASaveKeepsTheCoinsMinedSinceTheLastUploadAndCountsThemOnce) {
  BuyNext();
  Route(3);
  GameDataLoader::current->SaveData();
  EXPECT_EQ(SaveManager::Load<int64_t>(SaveManager::CryptoEarned), 3);
  Route(2);
  EXPECT_EQ(ServerConnection::GetCryptoEarned(), 5);
  // 3 + 2 = 5. Counting the three saved coins again would give 8.
  EXPECT_EQ(SaveManager::Load<int64_t>(SaveManager::CryptoEarned), 5);
}

TEST_F(Energy, AMinerWorksThroughItsChargesAndWastesThoseThatDoNotFit) {
  BuyNext();
  EXPECT_TRUE(WantsPower());
  Charge(6);
  EXPECT_FALSE(WantsPower());
  // Too short for a third coin, so two show that charges are worked off one after another.
  Wait(2.9);
  EXPECT_EQ(Held("Miner 0/Coins"), 2);

  Wait(8);
  Charge(1);
  EXPECT_FALSE(WantsPower());
  TakeOne("Miner 0/Coins");
  Wait(5);
  // Seven charges went in and one coin was taken out, so three held means that four were made.
  EXPECT_EQ(Held("Miner 0/Coins"), 3);
}

TEST_F(Energy, ABrokenMinerFinishesItsCoinAndThenRestsUntilThePlayerRepairsIt) {
  BuyNext();
  Charge(3);
  auto& breakdown = *The<Miner>("Miner 0").itemOccurrence;
  breakdown.Occur();
  Charge(1);
  // Ample time for more coins, so a single one shows that the rest of the charges are not worked
  // off while it is broken.
  Wait(10);
  EXPECT_EQ(Held("Miner 0/Coins"), 1);
  EXPECT_FALSE(WantsPower());
  EXPECT_TRUE(InCity("Miner 0/Breakdown/Broken").IsActive());

  StandOn("Miner 0/Stand");
  // The repair is still open after 2.8 s of standing there and done after 3.3 s.
  Wait(2.8);
  EXPECT_TRUE(breakdown.OccurredButNotPassed);
  Wait(0.5);
  EXPECT_FALSE(InCity("Miner 0/Breakdown/Broken").IsActive());
  // It asks for power although it was given four charges and made one coin.
  EXPECT_TRUE(WantsPower());
}

TEST_F(Energy, ANewLookDuringTheClipFinishesTheCoinOnceAndAnUnbuiltMinerMakesNone) {
  BuyNext();
  The<Miner>("Miner 1").AddEnergy();
  Charge(1);
  // Stops inside the clip, before it has paid out its coin.
  Wait(1.1);
  ASSERT_EQ(Held("Miner 0/Coins"), 0);
  The<BuildingPlaceController>("Miner 0").SetSkin();
  EXPECT_EQ(Held("Miner 0/Coins"), 1);
  // Long enough for a second coin if the cut-off clip went on or the charge were used twice.
  Wait(5);
  EXPECT_THAT(Coins(), ElementsAre(1, 0, 0));
}

TEST_F(Energy, AnItemGeneratorRestsWhileItsPalletIsFull) {
  auto& generator = The<EnergyGeneratorController>("Charger/Generator");
  Exercise("Charger", 3.5);
  // Two items fill this storage, and 3.5 s is enough to make them.
  EXPECT_EQ(Held("Charger/Generator/Storage"), 2);
  EXPECT_FALSE(generator.CanGenerateEnergy());

  int notices = 0;
  generator.OnCanGenerateEnergy.Add(this, [&] { ++notices; });
  TakeOne("Charger/Generator/Storage");
  // One notice for the change from full to free, raised within TakeOne, as no frame runs in
  // between.
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(generator.CanGenerateEnergy());
}

TEST_F(Energy, EachBatteryIsOneChargeAndALateOneRestartsTheGenerator) {
  BuyNext();
  Stock("Burner/Storage", 3);
  Wait(1.5);
  EXPECT_EQ(Held("Burner/Storage"), 1);
  Wait(8);
  // Three batteries make three charges, which fall to miners 0, 2 and 0.
  EXPECT_THAT(Coins(), ElementsAre(2, 0, 1));
  EXPECT_EQ(InCity("Burner").FindBelow<engine::Animator>()->StateName(), "idle");

  Stock("Burner/Storage", 1);
  Wait(8);
  // The fourth charge goes to miner 2, so the round is remembered while the generator rests.
  EXPECT_THAT(Coins(), ElementsAre(2, 0, 2));
}

TEST_F(Energy, ElectronsRunFromEndToEndOfAWireAndAreUsedAgain) {
  auto& wire = The<engine::Spline>("Wired/Generator/Wire");
  EXPECT_NEAR(wire.Length(), 4.5 + 2, 0.001);
  EXPECT_LT(glm::distance(wire.PointAt(1), InCity("Hub").Position()), 0.1);

  auto& pool = *Locate<ElectronOnSplinePoolController>();
  int arrivals = 0;
  for (int round = 0; round < 2; ++round) {
    pool.StartElectronAnimation(wire, {this, [&] { ++arrivals; }}, 1, 3);
    // The first three electrons have to be back before the next round, or the pool would need more
    // than three objects.
    Wait(2);
  }
  // The callback runs once for each electron: 2 rounds of 3.
  EXPECT_EQ(arrivals, 6);
  EXPECT_EQ(pool.Self().ChildCount(), 3);
  EXPECT_THROW(pool.StartElectronAnimation(wire, nullptr, 1, 0), InvalidOperation);
}

}  // namespace
}  // namespace pelmora
