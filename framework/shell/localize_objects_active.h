#pragma once

#include "engine/text/localization.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// Shows some objects only in one language.
class LocalizeObjectsActive : public Component {
 public:
  /// Objects that belong to one locale.
  struct MyObject {
    std::vector<Ref<Object>> obj;
    engine::Locale local = engine::Locale::en;

    BIND_FIELDS(obj, local)
  };

 private:
  void OnFirstRun() override;
  void Apply(engine::Locale selected);

  std::vector<MyObject> objects;

  BIND_FIELDS(objects)
};

}  // namespace pelmora
