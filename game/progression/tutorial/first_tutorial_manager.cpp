/*
 * Walks the active city through its list of steps, with the saved index as the single record of
 * progress. SetTutorial picks the step at that index, Wait subscribes to the event that ends it,
 * and Show puts up its text and arrow. That event leads to OnCurrentTutorialFinished, which
 * advances and saves the index, has Leave drop the subscriptions, and moves on through
 * NextTutorial, after a camera tour if the step asks for one. SetTutorial is also re-entered from
 * camera and purchase events, so it clears its own earlier subscriptions on each pass.
 */
#include "game/progression/tutorial/first_tutorial_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/pop.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/arrow_line_manager.h"
#include "framework/shell/camera_manager.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/tutorial/tutorial_dialog.h"
#include "game/simulation/items/item_info.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/sellers/seller.h"
#include "game/simulation/storages/player_bag.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

constexpr float kSecondsAtCameraPlace = 5;

/// What a step is about, for the arrow when the step names no place of its own.
OptionalRef<Object> Target(const TutorialInfo& step) {
  // A place set on the step overrides the object its type would point to.
  if (step.place) return step.place;
  switch (step.tutorialType) {
    case TutorialType::PurchasePlace:
      return step.buildingPlace ? OptionalRef<Object>(step.buildingPlace->Self()) : OptionalRef<Object>();
    case TutorialType::TransferItem:
      return step.storageController ? OptionalRef<Object>(step.storageController->Self()) : OptionalRef<Object>();
    case TutorialType::Seller: return step.seller ? OptionalRef<Object>(step.seller->Self()) : OptionalRef<Object>();
    case TutorialType::MoneyPlace:
      return step.moneyPlaceController ? OptionalRef<Object>(step.moneyPlaceController->Self()) : OptionalRef<Object>();
    case TutorialType::TutorialDialog: break;
  }
  return {};
}

// An empty hand or a storage without a kind counts as no match, so the step then waits for the
// real pickup.
bool CarriesKindOf(const PlayerBag& bag, const StorageController& storage) {
  const Asset<ItemInfo> carried = bag.GetItemsInfo();
  const Asset<ItemInfo> kept = storage.GetItemsInfo();
  return carried && kept && carried->IsSameKind(*kept);
}

}  // namespace

void FirstTutorialManager::OnWake() {
  gameActionsManager = Locate<GameActionsManager>();
  tutorialUI->SetActive(false);
  worldArrow->SetActive(false);
}

const TutorialInfo* FirstTutorialManager::CurrentStep() const {
  // SaveProgress clears tutorialInitialized after the last step, so callers get null from then on
  // even though the list is still held.
  if (!tutorialInitialized || tutorialData.tutorialIndex < 0 || tutorialData.tutorialIndex >= Count(tutorialInfos)) {
    return nullptr;
  }
  return &tutorialInfos[tutorialData.tutorialIndex];
}

void FirstTutorialManager::SetTutorialInfos(std::vector<TutorialInfo> infos) {
  tutorialInfos = std::move(infos);
  buildingPlaceManager = Locate<BuildingPlaceManager>();
  player = Locate<Player>();

  // This must run before the newer record is read. The code below creates that record when the
  // city is absent, and ConvertOldSaves would then take it for converted progress and ignore the
  // old values.
  if (!SaveManager::Load(SaveManager::ConvertedTutorialData, false)) ConvertOldSaves();

  const int city = GameDataLoader::ActiveCityId();
  TutorialsData saved = SaveManager::Load(SaveManager::TutorialData, TutorialsData{});
  if (!saved.tutorialData.contains(city)) {
    saved.tutorialData[city] = {};
    SaveManager::Save(SaveManager::TutorialData, saved);
  }
  tutorialData = saved.tutorialData[city];
  // Leaving here keeps tutorialInitialized false, so no step is looked up or shown for a finished
  // city.
  if (tutorialData.tutorialCompleted) return;
  if (tutorialData.tutorialIndex < 0) {
    SaveManager::TellMended(SaveManager::TutorialData, fmt::format("tutorialData.{}.tutorialIndex", city),
                            platform::Taken::Nearest);
    tutorialData.tutorialIndex = 0;
  }

  cameraManager = Locate<CameraManager>();
  arrowLineManager = Locate<ArrowLineManager>();
  // SetTutorial and CurrentStep do nothing until this is set, so it comes after the managers they
  // use have been located and before the first step is chosen.
  tutorialInitialized = true;
  SetTutorial();
}

// The older saves knew one tutorial only, which belongs to the city being played when they are first read. A save
// that holds the newer record already keeps it: only a damaged mark can ask for the conversion again.
void FirstTutorialManager::ConvertOldSaves() {
  if (SaveManager::KeyExists(SaveManager::TutorialData)) {
    SaveManager::Save(SaveManager::ConvertedTutorialData, true);
    return;
  }
  TutorialsData converted;
  converted.tutorialData[GameDataLoader::ActiveCityId()] = {
      .tutorialIndex = SaveManager::Load(SaveManager::TutorialIndex, 0),
      .tutorialCompleted = SaveManager::Load(SaveManager::TutorialFinished, false),
  };
  // The mark and the data are saved as one group, because a mark without its data would stop the
  // old progress from being read again.
  SaveManager::SaveTogether([&] {
    SaveManager::Save(SaveManager::ConvertedTutorialData, true);
    SaveManager::Save(SaveManager::TutorialData, converted);
  });
}

void FirstTutorialManager::SetTutorial() {
  // The loop repeats only for hidden steps. If the last step is hidden, SaveProgress clears
  // tutorialInitialized and the loop ends.
  while (tutorialInitialized && !tutorialInfos.empty()) {
    // With three steps and a saved index of 5, SaveProgress stores 3 and marks the city completed.
    if (tutorialData.tutorialIndex >= Count(tutorialInfos)) return SaveProgress();  // Saved past a shorter list.
    TutorialInfo& step = tutorialInfos[tutorialData.tutorialIndex];
    if (step.hideForEN && !ServerManager::LocalIp->iran) {
      ++tutorialData.tutorialIndex;
      SaveProgress();
      continue;
    }
    // These subscriptions serve for one return to this method. Left in place, a later camera task
    // or purchase would set up the current step a second time.
    cameraManager->OnEndTask.Remove(this, &FirstTutorialManager::SetTutorial);
    if (awaitedPlace) {
      awaitedPlace->OnBuildingPurchased.Remove(this, &FirstTutorialManager::SetTutorial);
      awaitedPlace = {};
    }
    // The step is neither subscribed nor shown yet. The purchase calls this method again, which
    // then finds the place completed and goes on to Wait.
    if (step.afterBuildingPlace && !step.afterBuildingPlace->IsCompleted) {
      awaitedPlace = step.afterBuildingPlace;
      awaitedPlace->OnBuildingPurchased.Add(this, &FirstTutorialManager::SetTutorial);
      return;
    }
    return Wait(step);
  }
}

// Subscribes to what ends the step, then shows it. Paths that return early show nothing: the step
// is either already done or has to be tried again later.
void FirstTutorialManager::Wait(TutorialInfo& step) {
  switch (step.tutorialType) {
    case TutorialType::PurchasePlace:
      if (step.buildingPlace->IsCompleted) {
        // Nothing was bought just now, so no camera tour will follow. The flag tells NextTutorial
        // not to wait for one.
        canNotCheckIf = true;
        return OnCurrentTutorialFinished();
      }
      // Another place is on offer, or none is left, so the arrow would point at something that
      // cannot be bought yet. The step is tried again when a camera task ends.
      if (buildingPlaceManager->EndBuildingPlace() ||
          buildingPlaceManager->CurrentBuildingPlaceInfo().buildingPlace != step.buildingPlace) {
        cameraManager->OnEndTask.Add(this, &FirstTutorialManager::SetTutorial);
        return;
      }
      buildingPlaceManager->OnBuildingPlacePurchased.Add(this, &FirstTutorialManager::OnPurchasePlace);
      break;
    case TutorialType::TransferItem:
      if (step.addItem) {
        step.storageController->OnAddItem.Add(this, &FirstTutorialManager::OnCurrentTutorialFinished);
      } else {
        // A player who already carries the goods may have no reason to take more, so waiting for
        // OnGetItem could hold the tutorial up.
        if (CarriesKindOf(*player->playerBag, *step.storageController)) return OnCurrentTutorialFinished();
        step.storageController->OnGetItem.Add(this, &FirstTutorialManager::OnCurrentTutorialFinished);
      }
      break;
    case TutorialType::Seller:
      step.seller->OnSellItemToCustomer.Add(this, &FirstTutorialManager::OnCurrentTutorialFinished);
      break;
    case TutorialType::MoneyPlace:
      step.moneyPlaceController->OnGetMoney.Add(this, &FirstTutorialManager::OnCurrentTutorialFinished);
      break;
    case TutorialType::TutorialDialog: {
      const Ref<TutorialDialog> dialog = step.tutorialDialog;
      // The dialog opens when the queued action starts, not here. Leave ends the action once the
      // dialog has closed.
      gameActionReference.OnStartAction = {this, [dialog] { dialog->Show(); }};
      dialog->OnCloseDialog.Add(this, &FirstTutorialManager::OnCurrentTutorialFinished);
      gameActionsManager->AddGameAction(gameActionReference, true);
      break;
    }
  }
  Show(step);
}

void FirstTutorialManager::Show(const TutorialInfo& step) {
  tutorialActive = true;
  // A step without text leaves the panel hidden but still gets its arrow.
  const bool hasText = !step.localizedString2.IsEmpty() || !step.localizedString.empty();
  if (hasText) {
    tutorialUI->SetActive(true);
    if (!step.localizedString2.IsEmpty()) {
      descriptionText->SetText(step.localizedString2);
    } else {
      descriptionText->SetText(step.localizedString);
    }
    if (showAnimation) showAnimation->Play();
  }
  // A dialog step gets no arrow, guide line or framing, even if it names a place.
  if (step.tutorialType == TutorialType::TutorialDialog) return;
  if (const OptionalRef<Object> target = Target(step)) {
    worldArrow->SetPosition(target->Position());
    worldArrow->SetActive(true);
    arrowLineManager->ShowArrowFromPlayer(*target);
    cameraManager->Frame(target);
  }
}

void FirstTutorialManager::OnPurchasePlace(BuildingPlace& place) {
  const TutorialInfo* step = CurrentStep();
  // The event comes from the manager and can concern another place, so the place is compared with
  // the one this step asks for.
  if (step && step->tutorialType == TutorialType::PurchasePlace && step->buildingPlace == &place) {
    OnCurrentTutorialFinished();
  }
}

// Closes the current step. The index moves on before the camera is framed, because PlaceAfterTour
// reads the next step through CurrentStep, and it is saved before any tour, so quitting during the
// tour does not bring the finished step back.
void FirstTutorialManager::OnCurrentTutorialFinished() {
  if (!CurrentStep()) return;  // The last step is behind us: nothing past the list is read.
  TutorialInfo& finished = tutorialInfos[tutorialData.tutorialIndex];
  worldArrow->SetActive(false);
  tutorialUI->SetActive(false);
  arrowLineManager->HideArrow();

  ++tutorialData.tutorialIndex;
  SaveProgress();
  Leave(finished);
  tutorialActive = false;
  cameraManager->Frame(PlaceAfterTour(finished));

  if (!finished.moveCameraToPlace) return NextTutorial(finished);
  ShowCameraPlace(finished.moveCameraToPlace);
}

// Undoes what Wait subscribed. A new step type needs a matching case in both, or its handler would
// stay attached and finish later steps.
void FirstTutorialManager::Leave(TutorialInfo& step) {
  if (awaitedPlace) {
    awaitedPlace->OnBuildingPurchased.Remove(this, &FirstTutorialManager::SetTutorial);
    awaitedPlace = {};
  }
  switch (step.tutorialType) {
    case TutorialType::PurchasePlace:
      buildingPlaceManager->OnBuildingPlacePurchased.Remove(this, &FirstTutorialManager::OnPurchasePlace);
      break;
    case TutorialType::TransferItem:
      // Wait attached one of these two depending on addItem; removing both covers either case.
      step.storageController->OnAddItem.Remove(this, &FirstTutorialManager::OnCurrentTutorialFinished);
      step.storageController->OnGetItem.Remove(this, &FirstTutorialManager::OnCurrentTutorialFinished);
      break;
    case TutorialType::Seller:
      step.seller->OnSellItemToCustomer.Remove(this, &FirstTutorialManager::OnCurrentTutorialFinished);
      break;
    case TutorialType::MoneyPlace:
      step.moneyPlaceController->OnGetMoney.Remove(this, &FirstTutorialManager::OnCurrentTutorialFinished);
      break;
    case TutorialType::TutorialDialog:
      step.tutorialDialog->OnCloseDialog.Remove(this, &FirstTutorialManager::OnCurrentTutorialFinished);
      // The same reference is used again by ShowCameraPlace, so the dialog's action has to end
      // before a tour is queued.
      gameActionReference.End();
      break;
  }
}

void FirstTutorialManager::ShowCameraPlace(Ref<Object> place) {
  // The index has already moved on: after step 2 of three it is 3, and this gives 2. The number is
  // captured because the callbacks run after this method has returned.
  const int finishedIndex = tutorialData.tutorialIndex - 1;
  gameActionReference.OnStartAction = {
      this, [this, place, finishedIndex] {
        // The player is held from the start of the tour until its final callback, which releases
        // the player, ends the action and only then moves to the next step.
        player->ForceTask(true);
        const Ref<CameraManager> camera = cameraManager;
        camera->ShowTarget(place, 0, {}, {this, [camera] { camera->StartComBack(kSecondsAtCameraPlace); }}, {},
                           {this, [this, finishedIndex] {
                              player->ForceTask(false);
                              gameActionReference.End();
                              NextTutorial(tutorialInfos[finishedIndex]);
                            }});
      }};
  gameActionsManager->AddGameAction(gameActionReference, true);
}

// A tour that shows the next lesson's place comes before the lesson: the view comes back from it already leaning for
// that lesson, rather than pass the player and turn to lean once the lesson shows. Nothing else is framed between two
// lessons.
OptionalRef<Object> FirstTutorialManager::PlaceAfterTour(const TutorialInfo& finished) const {
  const TutorialInfo* next = CurrentStep();
  // These are the cases in which SetTutorial would not show the next step straight away with an
  // arrow, so there is nothing to lean towards.
  if (!next || next->tutorialType == TutorialType::TutorialDialog ||
      (next->hideForEN && !ServerManager::LocalIp->iran) ||
      (next->afterBuildingPlace && !next->afterBuildingPlace->IsCompleted)) {
    return {};
  }
  // canNotCheckIf is only read here. NextTutorial clears it afterwards, so this must be called
  // first.
  const bool toured =
      finished.moveCameraToPlace || (!canNotCheckIf && finished.tutorialType == TutorialType::PurchasePlace &&
                                     next->tutorialType == TutorialType::PurchasePlace);
  return toured ? Target(*next) : OptionalRef<Object>();
}

// A purchase tours to the next build step; a purchase step that follows another is shown once that tour is over.
void FirstTutorialManager::NextTutorial(const TutorialInfo& finished) {
  const TutorialInfo* next = CurrentStep();
  // The exchange stands first so that the flag is cleared whatever the other conditions say. Two
  // purchase steps in a row wait for the camera, unless the first was found already bought, in
  // which case SetTutorial runs at once.
  if (!std::exchange(canNotCheckIf, false) && next && finished.tutorialType == TutorialType::PurchasePlace &&
      next->tutorialType == TutorialType::PurchasePlace) {
    cameraManager->OnEndTask.Remove(this, &FirstTutorialManager::SetTutorial);
    cameraManager->OnEndTask.Add(this, &FirstTutorialManager::SetTutorial);
    return;
  }
  SetTutorial();
}

void FirstTutorialManager::SaveProgress() {
  // The whole record is loaded and only the active city's entry replaced, which keeps the progress
  // of the other cities.
  TutorialsData saved = SaveManager::Load(SaveManager::TutorialData, TutorialsData{});
  if (tutorialInitialized) {
    if (tutorialData.tutorialIndex >= Count(tutorialInfos)) {
      // Finishing the last of three steps gives index 3, which equals the count. The city is then
      // marked completed and stepping stops, but the entry is still written below.
      tutorialData.tutorialIndex = Count(tutorialInfos);
      tutorialData.tutorialCompleted = true;
      tutorialInitialized = false;
    }
    saved.tutorialData[GameDataLoader::ActiveCityId()] = tutorialData;
  }
  SaveManager::Save(SaveManager::TutorialData, saved);
}

// The steps are passed by value, so the manager works on its own copy.
void FirstTutorialReference::OnFirstRun() { Locate<FirstTutorialManager>()->SetTutorialInfos(tutorialInfos); }

}  // namespace pelmora
