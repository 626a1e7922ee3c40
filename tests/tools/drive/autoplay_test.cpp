#include <gmock/gmock.h>

#include <map>

#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/sellers/seller.h"
#include "game/simulation/workers/work_place.h"
#include "game/simulation/workers/worker_manager.h"
#include "game/simulation/zones/tags.h"
#include "tests/support/folders.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using namespace pelmora;

constexpr int kMinute = 60;

/// A new player of the first city.
class Autoplay : public testing::Test {
 protected:
  Autoplay() { Do("enter en"); }

  Json Do(std::string_view line) {
    const Json answer = driver.Execute(line);
    EXPECT_EQ(*answer.Find("ok"), Json(true)) << line << ": " << answer.Text();
    return answer;
  }

  std::vector<double> Purchases(std::string_view line) {
    const Json answer = Do(line);
    std::vector<double> times;
    if (const Json* purchases = answer.Find("purchases")) {
      for (const Json& time : *purchases->As<Json::Array>()) times.push_back(*time.As<double>());
    }
    return times;
  }

  int64_t Objects() { return *Do("stats").Find("objects")->As<int64_t>(); }

  static int64_t MoneyInPiles() {
    int64_t total = 0;
    for (const auto& building : Locate<BuildingPlaceManager>()->BuildingPlaceControllers()) {
      if (building->moneyPlaceController) total += building->moneyPlaceController->MoneyCount;
    }
    return total;
  }

  /// Lets time pass, and fails if a worker or a customer stays in one place for five minutes. A customer with a
  /// problem, and those it holds up in its queue, wait for the player, who is away.
  void Watch(int seconds) {
    constexpr int kBetweenLooks = 5;
    for (int waited = 0; waited < seconds; waited += kBetweenLooks) {
      driver.Wait(kBetweenLooks);
      driver.World().Root().ForEachBelow([&](Object& object) {
        if (object.tag != tags::kWorker && object.tag != tags::kCustomer) return;
        if (IsHeldUp(object)) {
          sightings.erase(&object);
          return;
        }
        Sighting& last = sightings[&object];
        if (!object.IsActiveInScene() || last.place != object.Position()) last = {object.Position(), Time().Now()};
        ASSERT_LT(Time().Now() - last.since, 5 * kMinute)
            << object.Path() << " at " << last.place.x << ", " << last.place.z;
      });
      if (HasFailure()) return;
    }
  }

  /// Waits for the player: a customer with a problem, one in a queue that a caller holds up, or a worker at its
  /// counter.
  static bool IsHeldUp(const Object& object) {
    if (const auto* customer = object.TryGet<Customer>()) {
      if (customer->isDifficultCustomer || customer->isAngry) return true;
      const Seller* seller = customer->purchaseList.seller.Get();
      return seller && seller->ActiveDifficultCustomer;
    }
    constexpr float kAtTheCounter = 2;
    for (const Ref<WorkPlace>& spot : Locate<WorkerManager>()->WorkPlaces) {
      const auto* seller = dynamic_cast<const Seller*>(&spot->WorkPlaceInterface());
      if (!seller || !seller->ActiveDifficultCustomer) continue;
      if (glm::distance(object.Position(), spot->playerEnterController->Self().Position()) < kAtTheCounter) return true;
    }
    return false;
  }

  test::TemporaryFolder folder;
  Driver driver{{.device = {.dataDir = folder.Path()}}};

 private:
  struct Sighting {
    Vec3 place{INFINITY};
    double since = 0;
  };
  std::map<const Object*, Sighting> sightings;
};

TEST_F(Autoplay, StopsAtItsTimeOrItsSteps) {
  for (const char* line : {"autoplay", "autoplay -1", "autoplay 5 stairs 2", "autoplay 5 steps"}) {
    EXPECT_EQ(*driver.Execute(line).Find("ok"), Json(false)) << line;
  }
  const double start = Time().Now();
  EXPECT_THAT(Purchases("autoplay 0.5"), testing::IsEmpty());
  EXPECT_NEAR(Time().Now() - start, 0.5, 0.4);

  EXPECT_THAT(Purchases("autoplay 120 steps 2"),
              testing::ElementsAre(testing::Lt(start + 30), testing::Lt(start + 60)));
  Do("expect steps == 2");
}

TEST_F(Autoplay, LongRunBuildsTheFirstCityWhichThenRunsItself) {
  const std::vector<double> purchases = Purchases("autoplay 3600");
  Do("expect cityCompleted == true");
  Do("expect workers >= 1");
  ASSERT_EQ(purchases.size(), Locate<BuildingPlaceManager>()->BuildingPlaceInfos().size());
  EXPECT_GE(purchases.size(), 24u);
  EXPECT_GE(purchases.back(), 20 * kMinute);
  EXPECT_LE(purchases.back(), 40 * kMinute);
  for (size_t i = 1; i < purchases.size(); ++i) {
    EXPECT_LE(purchases[i] - purchases[i - 1], 3 * kMinute) << "before step " << i + 1;
  }

  // The player goes away. The timed events would hold up one counter and machine after another until the player came
  // back, which is what they are for: from now on they stop, and only the problems already there wait.
  Object* events = driver.World().Root().Find("Neighbourhood/Events");
  ASSERT_TRUE(events);
  events->Destroy();
  const int64_t money = MoneyInPiles();
  Watch(5 * kMinute);
  EXPECT_GT(MoneyInPiles(), money);
  Watch(55 * kMinute);
  const int64_t objects = Objects();
  Watch(60 * kMinute);

  // A pool may still meet a new peak; a leak of one object a customer would be hundreds.
  EXPECT_LE(Objects(), objects + 60);
}

}  // namespace
}  // namespace drive
