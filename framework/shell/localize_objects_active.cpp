#include "framework/shell/localize_objects_active.h"

namespace pelmora {

void LocalizeObjectsActive::OnFirstRun() {
  engine::Localization& localization = Service<engine::Localization>();
  localization.OnChanged.Add(this, &LocalizeObjectsActive::Apply);
  Apply(localization.Selected());
}

void LocalizeObjectsActive::Apply(engine::Locale selected) {
  // Those of other locales first, so that an object listed under both ends up shown.
  for (const MyObject& entry : objects) {
    if (entry.local != selected) {
      for (const Ref<Object>& object : entry.obj) object->SetActive(false);
    }
  }
  for (const MyObject& entry : objects) {
    if (entry.local == selected) {
      for (const Ref<Object>& object : entry.obj) object->SetActive(true);
    }
  }
}

}  // namespace pelmora
