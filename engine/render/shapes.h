#pragma once

#include <optional>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/fields.h"
#include "engine/render/mesh.h"

namespace engine {

struct Node;
class Reader;
class Shapes;

/// How many colours of a model can differ from one copy of it to the next.
inline constexpr int kPaints = 4;

/// One solid of a model, centred on `at` with y as its axis. Exactly one of the kinds is set.
struct Shape {
  std::optional<Vec3> box;       ///< Its size.
  std::optional<float> sphere;   ///< Its radius.
  std::optional<float> dome;     ///< Its radius.
  std::optional<Vec2> cylinder;  ///< Its radius and height.
  std::optional<float> rod;      ///< Its radius; it runs `through` two or more points.
  std::optional<Vec2> ring;      ///< Its radius and that of its tube.
  std::optional<Vec2> plane;     ///< Its size along x and z.
  std::vector<Vec2> lathe;       ///< (radius, height) points from the bottom up.
  std::vector<Vec2> prism;       ///< (x, z) points; it is `height` thick.
  OptionalAsset<Shapes> group;   ///< Other shapes, named or written in place.

  float round = 0.03f;       ///< The radius of a box's or a cylinder's edges.
  std::optional<float> top;  ///< A cylinder's upper radius, where it differs.
  std::vector<Vec3> through;
  float arc = 360;  ///< The degrees that a ring spans.
  float height = 0.1f;
  float tile = 1;                ///< The side of a plane's squares,
  std::optional<Color> checker;  ///< every other of which has this colour.

  Vec3 at = kZero;
  Quat turn = kUnturned;
  Vec3 scale = kOne;
  bool mirror = false;  ///< There is a second one across x = 0.

  Color color = kWhite;
  int paint = 0;   ///< 1..kPaints: the model's paint that multiplies `color`.
  float glow = 0;  ///< 0..1; at 1 light and shade make no difference.
  float detail = 1;
  std::optional<bool> shadow;  ///< Left out, all but planes and tiny things cast one.

  void ReadData(const Node& node, Reader& reader);

  BIND_FIELDS(box, sphere, dome, cylinder, rod, ring, plane, lathe, prism, group, round, top, through, arc, height,
              tile, checker, at, turn, scale, mirror, color, paint, glow, detail, shadow)
};

/// The asset that a list of shapes makes: one rigid mesh, merged when it is first needed.
class Shapes {
 public:
  const Mesh& Fine() const { return Built().fine; }

  /// Far fewer triangles, for the shadow.
  const Mesh& Coarse() const { return Built().coarse; }

  const Bounds& Extent() const { return Built().bounds; }

  void ReadData(const Node& node, Reader& reader);

 private:
  friend struct Shape;

  struct Meshes {
    Mesh fine, coarse;
    Bounds bounds;
  };

  const Meshes& Built() const;

  std::vector<Shape> shapes;
  bool isRead = false;
  mutable std::optional<Meshes> meshes;
};

}  // namespace engine
