/*
 * Keeps the state of one place on the map, switches its groups of objects to match, and turns
 * pointer events into a tap. Refresh stores the flags and draws the place unselected; SetState
 * draws again from the stored flags, so Refresh has to come first. The tap goes out through
 * OnClickMap with the place itself.
 */
#include "game/progression/map/map_item_reference.h"

#include "engine/render/model.h"
#include "framework/widgets/click_collider_event_controller.h"

namespace pelmora {

void MapItemReference::OnWake() { clickColliderEventController->OnClick.Add(this, &MapItemReference::OnClickType); }

void MapItemReference::Show(const std::vector<Ref<Object>>& objects, bool on) {
  for (const Ref<Object>& object : objects) object->SetActive(on);
}

void MapItemReference::Refresh(bool inList, bool active, bool current, int index, bool firstEnter) {
  InList = inList;
  Active = active;
  Current = current;
  Index = index;
  FirstEnter = firstEnter;
  Show(activeAnimationObjects, Active);
  Show(activeObjects, Active && !Current && !FirstEnter);
  Show(deActiveObjects, !Active);
  Show(newObjects, Active && FirstEnter);
  Show(currentObjects, Active && Current);
  for (const MeshReference& mesh : meshReferences)
    mesh.meshRenderer->material = Active ? mesh.material : OptionalAsset<engine::Material>(off);
  Show(comingSoonObjects, false);
}

// While selected, only activeAnimationObjects can show, and those only for an opened place.
void MapItemReference::SetState(bool selected) {
  Show(activeAnimationObjects, Active);
  Show(activeObjects, Active && !Current && !selected && !FirstEnter);
  Show(currentObjects, Active && !selected && Current);
  Show(newObjects, Active && !selected && FirstEnter);
  Show(deActiveObjects, !selected && !Active);
  Show(comingSoonObjects, false);
}

void MapItemReference::OnClick() { OnClickMap.Raise(*this); }

void MapItemReference::OnClickType(ClickType type) {
  // An exit between press and release cancels the tap, and the next press clears the flag again.
  switch (type) {
    case ClickType::ClickExit: mouseExitBeforeMouseUp = true; break;
    case ClickType::ClickDown: mouseExitBeforeMouseUp = false; break;
    case ClickType::ClickUp:
      if (!mouseExitBeforeMouseUp) OnClick();
      break;
    default: break;
  }
}

}  // namespace pelmora
