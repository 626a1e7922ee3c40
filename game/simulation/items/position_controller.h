#pragma once

#include "framework/vocabulary.h"
#include "game/progression/building_skins/per_skin.h"

namespace pelmora {

/// Says where the items of a stack sit: each slot is a local position under the present skin's parent.
class PositionController : public Component {
 public:
  virtual int PositionCount() const { return 0; }
  virtual Vec3 GetPosition(int index) const = 0;
  virtual Object& GetPositionTransform(int index) const = 0;

  Object& ParentItem() const;
  void SetParent(Object& item, bool worldPositionStays) const;

  float itemSize = 0;  ///< The height of one item. A storage sets it before it places one.

 protected:
  void OnBound() override;

  std::vector<Ref<Object>> ParentItems;
  OptionalRef<BuildingSkinController> buildingSkinController;

  BIND_FIELDS(ParentItems, buildingSkinController, itemSize)
};

}  // namespace pelmora
