/*
 * Carries goods between storages and stands at counters. Most chores here choose a storage through
 * Best and then Visit its pad, and the bag is what links one round to the next: a fetching chore
 * fills it, and a later Deliver empties it. SellCoins does both halves in one call, while Serve
 * picks among work places instead of storages.
 */
#include "framework/registry/service_locator.h"
#include "game/simulation/factories/trader.h"
#include "game/simulation/player/player.h"
#include "game/simulation/sellers/seller.h"
#include "game/simulation/storages/digytal_item_storage.h"
#include "game/simulation/storages/limited_storage.h"
#include "game/simulation/storages/player_bag.h"
#include "game/simulation/storages/storage_manager.h"
#include "game/simulation/workers/worker_manager.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/autoplay/chores.h"

namespace drive {
namespace {

using namespace pelmora;

// Seconds.
constexpr float kHandlingPatience = 3;
constexpr float kServingPatience = 12;

PlayerBag& Bag() { return *Locate<Player>()->playerBag; }

/// A coin storage has a pick-up point below it instead of a zone of its own.
Object& PadOf(const Storage& storage) {
  if (storage.playerEnterController) return storage.playerEnterController->Self();
  const auto* pickUp = storage.Self().FindBelow<PlayerEnterController>();
  return pickUp ? pickUp->Self() : storage.Self();
}

bool IsTrashCan(const Storage& storage) { return storage.GetItemsInfo()->itemType == ItemType::Trash; }

/// Of the standing storages with that licence that pass the test: the emptiest to stock, or the fullest to take from.
Ref<Storage> Best(PlayerLicenseType license, const std::function<bool(const Storage&)>& passes) {
  // The sign turns one comparison into both searches. For stocking it is -1: with a best of 5, a
  // storage of 7 is skipped because -7 <= -5, while one of 3 goes on to the test. On a tie the
  // first one found stays.
  const int sign = license == PlayerLicenseType::CanGet ? 1 : -1;
  Ref<Storage> best;
  for (const Ref<Storage>& storage : Locate<StorageManager>()->GetActiveStorages()) {
    if (storage->storageInfo->playerLicenseType != license || !storage->Self().IsActiveInScene()) continue;
    if (best && sign * storage->TotalItemCount() <= sign * best->TotalItemCount()) continue;
    // The test runs last because it can be costly: the one from FetchFor starts a second search
    // over the storages for each candidate.
    if (passes(*storage)) best = storage;
  }
  return best;
}

Ref<Storage> SourceFor(const Storage& shelf) {
  return Best(PlayerLicenseType::CanGet, [&](const Storage& source) {
    return !source.ItemIsNoReady() && shelf.CanAddItem(source.GetItemsInfo());
  });
}

bool ThrowAwayLoad(Autoplayer& player) {
  const Ref<Storage> can = Best(PlayerLicenseType::CanAdd, IsTrashCan);
  if (!can) return false;
  player.Visit(PadOf(*can), kHandlingPatience, [] { return Bag().IsEmpty(); });
  return true;
}

bool FetchFor(Autoplayer& player, int mostOnShelf) {
  const Ref<Storage> shelf = Best(PlayerLicenseType::CanAdd, [&](const Storage& storage) {
    // A limit of 0 admits empty shelves alone; a limit of the bag's capacity admits those that
    // hold at most one bagful. A shelf without a ready source is passed over, so there is always
    // something to fetch for the one chosen.
    return !IsTrashCan(storage) && storage.TotalItemCount() <= mostOnShelf && SourceFor(storage);
  });
  if (!shelf) return false;
  // Deliver stands earlier in the chore table, so a load still in the bag has found no shelf
  // there. It is thrown away if it differs from what this shelf takes; otherwise it is kept and
  // the chore answers false, leaving the round to others.
  if (!Bag().IsEmpty()) return !Bag().GetItemsInfo()->IsSameKind(*shelf->GetItemsInfo()) && ThrowAwayLoad(player);
  // Cannot be empty: the shelf passed the same search a moment ago, and no frame has run since.
  const Ref<Storage> source = SourceFor(*shelf);
  player.Visit(PadOf(*source), kHandlingPatience,
               [&] { return source->IsEmpty() || !Bag().CanAddItem(source->GetItemsInfo()); });
  return true;
}

bool IsTraders(const Storage& storage) {
  const engine::Object* building = storage.Self().Parent();
  // A storage counts as a trader's when the object directly above it carries a Trader.
  return building && building->TryGet<Trader>();
}

/// A miner's tray that is full, so that the miner makes nothing until it is emptied.
bool IsFullTray(const Storage& storage) {
  const auto* tray = dynamic_cast<const DigytalItemStorage*>(&storage);
  return tray && tray->IsFull() && !tray->ItemIsNoReady();
}

/// It has goods, and a customer who is not just waiting for a machine.
bool HasBusiness(const Seller& seller) {
  return seller.CustomersCount() > 0 && !seller.storage->IsEmpty() && !seller.CustomerRequestCompleted();
}

}  // namespace

bool Deliver(Autoplayer& player) {
  if (Bag().IsEmpty()) return false;
  const Asset<ItemInfo> kind = Bag().GetItemsInfo();
  if (kind->itemType == ItemType::Trash) return ThrowAwayLoad(player);
  // A shelf that is nearly full is not worth leaving a counter for.
  const Ref<Storage> shelf = Best(PlayerLicenseType::CanAdd, [&](const Storage& storage) {
    // With a bag of 6, a shelf that holds 6 still qualifies and one that holds 7 does not.
    return !IsTrashCan(storage) && storage.CanAddItem(kind) && storage.TotalItemCount() <= Bag().capacity;
  });
  if (!shelf) return false;
  player.Visit(PadOf(*shelf), kHandlingPatience, [&] { return Bag().IsEmpty() || !shelf->CanAdd(); });
  return true;
}

bool SellCoins(Autoplayer& player) {
  if (!Bag().IsEmpty()) return false;
  // The buyer is looked for before the tray, so that no coins are picked up while no trader could
  // take them.
  const Ref<Storage> trader = Best(PlayerLicenseType::CanAdd, [](const Storage& storage) {
    return IsTraders(storage) && storage.IsEmpty() && storage.CanAdd();
  });
  if (!trader) return false;
  const Ref<Storage> tray = Best(PlayerLicenseType::CanGet, IsFullTray);
  if (!tray) return false;
  player.Visit(PadOf(*tray), kHandlingPatience,
               [&] { return tray->IsEmpty() || !Bag().CanAddItem(tray->GetItemsInfo()); });
  // The first visit may have ended early or brought nothing, and the trader may have changed while
  // frames ran, so both are looked at again. Coins that cannot be handed over stay in the bag for
  // a later round.
  if (!Bag().IsEmpty() && trader->CanAddItem(Bag().GetItemsInfo())) {
    player.Visit(PadOf(*trader), kHandlingPatience, [&] { return Bag().IsEmpty() || !trader->CanAdd(); });
  }
  return true;
}

bool FillEmptyShelf(Autoplayer& player) { return FetchFor(player, 0); }

bool TopUpShelf(Autoplayer& player) { return FetchFor(player, Bag().capacity); }

bool Serve(Autoplayer& player) {
  const Seller* best = nullptr;
  for (const Ref<WorkPlace>& spot : Locate<WorkerManager>()->WorkPlaces) {
    const auto* seller = dynamic_cast<const Seller*>(&spot->WorkPlaceInterface());
    // Skips counters that a worker or supervisor already looks after, and those with nothing to
    // sell or nobody to sell to.
    if (!seller || spot->WorkerEnter || spot->SupervisorIsPresent || !HasBusiness(*seller)) continue;
    // Among the rest, the counter with the most goods in store wins, not the one with the longest
    // queue.
    if (!best || seller->storage->TotalItemCount() > best->storage->TotalItemCount()) best = seller;
  }
  if (!best) return false;
  player.Visit(best->workPlace->playerEnterController->Self(), kServingPatience, [&] { return !HasBusiness(*best); });
  return true;
}

}  // namespace drive
