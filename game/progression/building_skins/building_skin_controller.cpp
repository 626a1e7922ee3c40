/*
 * Keeps a building's saved skins and its catalogue together and shows the model of the active
 * skin. Initialize and both Refresh methods change the saved list and then go through SetSkin,
 * which finds the active skin, stores its index across the levels and switches the models; the
 * events follow, so listeners see the new state. Apart from that, zone and breakdown events show
 * or hide the button that opens the skin dialog, with CanNotEditSkin as the gate.
 */
#include "game/progression/building_skins/building_skin_controller.h"

#include <algorithm>
#include <set>

#include "engine/motion/clip_player.h"
#include "framework/registry/service_locator.h"
#include "game/events/occurrences/item_occurrence.h"
#include "game/progression/building_skins/building_skin_manager.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/difficult_customers/difficult_customer_controller.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {
namespace {

// Looks through all levels, since a skin may have moved to another one. The result points into the
// given list and is valid only until that list changes.
const BuildingSkin* FindSkin(const std::vector<BuildingSkins>& levels, int id) {
  for (const BuildingSkins& level : levels) {
    for (const BuildingSkin& skin : level.buildingSkins) {
      if (skin.id == id) return &skin;
    }
  }
  return nullptr;
}

}  // namespace

// Refuses a catalogue that the other methods could not handle: they take the first level and its
// first skin without a check.
void BuildingSkinController::OnBound() {
  if (!buildingPlaceController) buildingPlaceController = Self().FindAbove<pelmora::BuildingPlaceController>();
  if (BuildingSkinItemLists.empty()) throw std::invalid_argument("BuildingSkinItemLists needs at least one level");
  // One set serves all levels, because a skin is looked up by Id alone and a repeat in another
  // level would be ambiguous.
  std::set<int> ids;
  for (const BuildingSkinItemList& level : BuildingSkinItemLists) {
    if (level.BuildingSkinItems.empty()) throw std::invalid_argument("every level needs at least one skin");
    for (const BuildingSkinItem& item : level.BuildingSkinItems) {
      const int id = item.buildingSkinInfo->Id;
      if (!ids.insert(id).second) throw std::invalid_argument(fmt::format("two skins have the Id {}; change one", id));
    }
  }
}

void BuildingSkinController::OnWake() {
  buildingSkinManager = TryLocate<BuildingSkinManager>();  // Small test scenes have none.
  if (difficultCustomerControllerObject) {
    difficultCustomerController = difficultCustomerControllerObject->TryGet<IDifficultCustomerController>();
  }
  if (playerEnterController) playerEnterController->OnChangeState.Add(this, &BuildingSkinController::OnChangeState);
  if (itemOccurrence) {
    itemOccurrence->OnOccur.Add(this, &BuildingSkinController::OnOccur);
    itemOccurrence->OnOccurrencePassed.Add(this, &BuildingSkinController::OnOccurrencePassed);
  }
}

void BuildingSkinController::OnChangeState(bool isPlayerInside) {
  if (!buildingSkinManager) return;
  if (isPlayerInside && !CanNotEditSkin()) return buildingSkinManager->ShowOpenSkinDialogButton(*this);
  buildingSkinManager->HideOpenSkinDialogButton();
}

void BuildingSkinController::OnOccur() {
  if (buildingSkinManager) buildingSkinManager->HideOpenSkinDialogButton();
}

// A player who stayed inside throughout does not enter anew, so the entry is replayed here.
// OnChangeState still asks CanNotEditSkin before it shows the button.
void BuildingSkinController::OnOccurrencePassed() {
  if (playerEnterController && playerEnterController->PlayerEnter) OnChangeState(true);
}

bool BuildingSkinController::CanNotEditSkin() const {
  if (!buildingPlaceController) return true;
  const int level = buildingPlaceController->Level();
  // A level equal to the count passes, and LevelItems then clamps it to the last list: with 3
  // lists, level 3 uses the list at index 2, while level 4 is refused.
  if (level < 0 || Count(BuildingSkinItemLists) < level) return true;
  if (Count(LevelItems(level).BuildingSkinItems) <= 1) return true;
  if (itemOccurrence && itemOccurrence->OccurredButNotPassed) return true;
  return difficultCustomerController && difficultCustomerController->ActiveDifficultCustomer;
}

const BuildingSkinController::BuildingSkinItemList& BuildingSkinController::LevelItems(int level) const {
  return BuildingSkinItemLists[std::clamp(level, 0, Count(BuildingSkinItemLists) - 1)];
}

// Levels may share a model, so every model is hidden before one is shown.
void BuildingSkinController::ShowPreview(const BuildingSkinInfo& info) {
  // The chosen skin is the fallback for an Id that the catalogue lacks, so some model is shown in
  // either case. The current index stays as it is, which lets ShowActive undo the preview.
  const BuildingSkinItem* shown = &CurrentBuildingSkinItem();
  for (const BuildingSkinItemList& level : BuildingSkinItemLists) {
    for (const BuildingSkinItem& item : level.BuildingSkinItems) {
      item.model->SetActive(false);
      if (item.buildingSkinInfo->Id == info.Id) shown = &item;
    }
  }
  shown->model->SetActive(true);
}

void BuildingSkinController::ShowActive() {
  for (const BuildingSkinItemList& level : BuildingSkinItemLists) {
    for (const BuildingSkinItem& item : level.BuildingSkinItems) item.model->SetActive(false);
  }
  CurrentBuildingSkinItem().model->SetActive(true);
}

// Raises only OnSetSkin; listeners to OnChangeSkinData do not hear of a load.
void BuildingSkinController::Initialize(const std::vector<BuildingSkins>& skins) {
  savedSkins = skins;
  SetSkin();
  if (buildingSkinManager) buildingSkinManager->HideOpenSkinDialogButton();
  OnSetSkin.Raise();
}

void BuildingSkinController::Refresh(const std::vector<BuildingSkins>& skins) {
  savedSkins = skins;
  ShowChange();
}

void BuildingSkinController::Refresh(const BuildingSkinInfo& info) {
  for (BuildingSkins& level : savedSkins) {
    for (BuildingSkin& skin : level.buildingSkins) {
      // Every other skin loses its active mark in the same pass but keeps its purchased one. An Id
      // missing from the list leaves none active, and SetSkin then falls back to the first skin.
      skin.active = skin.id == info.Id;
      if (skin.active) skin.purchased = true;
    }
  }
  ShowChange();
}

const BuildingSkin* BuildingSkinController::GetBuildingSkin(const BuildingSkinInfo& info) const {
  return FindSkin(savedSkins, info.Id);
}

// The catalogue sets the shape and the order, and the saved list only supplies state. With levels
// {1, 2} and {3} saved and {2} and {3, 4} offered, the result is {2} and {3, 4}: 1 is dropped, 2
// and 3 keep their state and 4 starts with the defaults.
std::vector<BuildingSkins> BuildingSkinController::Reconciled(const std::vector<BuildingSkins>& saved) const {
  std::vector<BuildingSkins> levels;
  bool anyIsActive = false;
  for (const BuildingSkinItemList& offered : BuildingSkinItemLists) {
    std::vector<BuildingSkin>& skins = levels.emplace_back().buildingSkins;
    for (const BuildingSkinItem& item : offered.BuildingSkinItems) {
      const int id = item.buildingSkinInfo->Id;
      const BuildingSkin* known = FindSkin(saved, id);
      skins.push_back(known ? *known : BuildingSkin{.id = id});
      anyIsActive |= skins.back().active;
    }
  }
  // Keeps at least one skin active, for instance when the active one is no longer offered.
  if (!anyIsActive) levels.front().buildingSkins.front().active = true;
  return levels;
}

int BuildingSkinController::SkinCount() const {
  int count = 0;
  for (const BuildingSkinItemList& level : BuildingSkinItemLists) count += Count(level.BuildingSkinItems);
  return count;
}

const BuildingSkinController::BuildingSkinItem& BuildingSkinController::CurrentBuildingSkinItem() const {
  int level = 0;
  int index = currentIndex;
  // Takes off the size of each level passed until the index falls within one. With levels of 2 and
  // 3 skins, index 3 becomes 1 in the second level.
  while (index >= Count(At(BuildingSkinItemLists, level).BuildingSkinItems)) {
    index -= Count(BuildingSkinItemLists[level++].BuildingSkinItems);
  }
  return BuildingSkinItemLists[level].BuildingSkinItems[index];
}

// Hides every model on the way, so the loop runs on after the active skin is found. If several are
// marked active, the first in catalogue order wins.
void BuildingSkinController::SetSkin() {
  int index = 0;
  bool found = false;
  for (const BuildingSkinItemList& level : BuildingSkinItemLists) {
    for (const BuildingSkinItem& item : level.BuildingSkinItems) {
      item.model->SetActive(false);
      const BuildingSkin* skin = GetBuildingSkin(*item.buildingSkinInfo);
      if (!found && skin && skin->active) {
        found = true;
        currentIndex = index;
      }
      ++index;
    }
  }
  if (!found) {
    // The choice is written into the saved list, so it shows up in BuildingSkinsArray as well.
    // This needs a saved list with at least one skin in its first level.
    BuildingSkin& first = At(At(savedSkins, 0).buildingSkins, 0);
    first.active = first.purchased = true;
    currentIndex = 0;
  }
  // Shown only after the loop, since a later entry may share this model and would hide it again.
  CurrentBuildingSkinItem().model->SetActive(true);

  // The animation is sought above the first skin's model, whichever skin is shown, and plays on
  // each call, including the one at load.
  const Object& firstModel = *BuildingSkinItemLists.front().BuildingSkinItems.front().model;
  if (auto* skinParentAnimation = firstModel.Parent()->FindAbove<engine::ClipPlayer>()) skinParentAnimation->Play();
}

// The shared end of both Refresh methods. OnSetSkin comes before OnChangeSkinData, and both come
// after SetSkin, so that handlers read the new index.
void BuildingSkinController::ShowChange() {
  SetSkin();
  OnSetSkin.Raise();
  OnChangeSkinData.Raise();
}

}  // namespace pelmora
