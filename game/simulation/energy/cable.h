#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// Lays a wire over the floor between two objects, and makes the Spline beside it follow that wire. It runs from
/// stop to stop at right angles, so that the wires of a row of machines join into one trunk.
class Cable : public Component {
 private:
  void OnWake() override;

  std::vector<Vec3> Route() const;

  Ref<Object> from;
  Ref<Object> to;
  std::vector<Vec3> via;  ///< Stops on the way, in the world.
  bool xFirst = true;     ///< Each leg runs along x and then along z, or else the other way round.
  Template piece;         ///< One unit of wire, from its origin along z.

  BIND_FIELDS(from, to, via, xFirst, piece)
};

}  // namespace pelmora
