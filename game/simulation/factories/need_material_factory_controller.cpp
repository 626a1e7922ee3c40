#include "game/simulation/factories/need_material_factory_controller.h"

#include <algorithm>

#include "framework/registry/service_locator.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/storages/storage.h"

namespace pelmora {

void NeedMaterialFactoryController::OnWake() {
  FactoryTimeController::OnWake();
  for (const RawMaterial& material : rawMaterials) {
    material.storage->OnAddItem.Add(this, [this] {
      RequestMakingProduct();
      UpdateUI();
    });
    material.storage->OnGetItem.Add(this, &NeedMaterialFactoryController::UpdateUI);
  }
  UpdateUI();
}

bool NeedMaterialFactoryController::CanCreateNewItem() const {
  const auto isEnough = [](const RawMaterial& each) { return each.storage->ReadyItemCount() >= each.RequiredCount; };
  return FactoryTimeController::CanCreateNewItem() && std::ranges::all_of(rawMaterials, isEnough);
}

Routine NeedMaterialFactoryController::StartCreatItem() {
  isActiveTask = true;  // Already, as the input storages call back while they are emptied.
  UseRawMaterials();
  return FactoryTimeController::StartCreatItem();
}

void NeedMaterialFactoryController::UseRawMaterials() {
  for (const RawMaterial& material : rawMaterials) {
    for (int i = 0; i < material.RequiredCount; ++i) {
      const Ref<ItemReference> item = material.storage->GetItem();
      // The storage counts on hearing the end of every jump, and a pooled item's would come on its next trip.
      engine::tween::CompleteAll(item->Self());
      Locate<ItemsManager>()->DeActiveItem(*item);  // Made again for every product, it was most of a frame's work.
    }
  }
}

void NeedMaterialFactoryController::UpdateUI() {
  for (const RawMaterial& material : rawMaterials) material.noItemWarning->SetActive(material.storage->IsEmpty());
}

}  // namespace pelmora
