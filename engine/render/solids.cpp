/*
 * Builds the triangle meshes of the basic solids. The round ones describe a profile of points and
 * normals, which Turn carries round the y axis and Sweep joins into triangles. A rounded box gives
 * Sweep its own spokes, which start from four corners instead of the axis, while a sharp box is a
 * prism. Triangles run counter-clockwise seen from outside, which holds because profiles go from
 * the bottom up along the outer side and spokes go from +z towards +x.
 */
#include "engine/render/solids.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::solids {
namespace {

/// A point of an outline, as (radius, height), with the way that the surface faces there.
struct Station {
  Vec2 point;
  // Two stations may share a point but not a normal, which makes a sharp edge, as at the rim of a
  // dome.
  Vec2 normal;
};

/// One place on the way round the axis: the direction outwards, and the point that it starts from.
struct Spoke {
  Vec3 outwards;
  // Stays at the axis for turned solids; a rounded box sets it to the centre line of a corner.
  Vec3 hub = kZero;
};

using Profile = std::vector<Station>;

// In a profile, -90 faces down, 0 outwards and 90 up.
Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// 0 degrees is +z and 90 is +x.
Vec3 Heading(float degrees) { return {std::sin(Radians(degrees)), 0, std::cos(Radians(degrees))}; }

// Above 0 when `b` lies counter-clockwise from `a`.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A chord's distance from its arc goes with radius / sides², so this keeps that distance the same at any size.
int SidesOfCircle(float radius, float detail) {
  constexpr float kSidesAtUnitRadius = 28;
  // At a detail of 1, a radius of 1 gets 28 sides and a radius of 0.25 gets 14.
  const float sides = std::sqrt(std::max(radius, 0.0f)) * kSidesAtUnitRadius * detail;
  // The limits come first in their calls, so that a NaN ends as 4 and the cast stays defined.
  return static_cast<int>(std::round(std::min(64.0f, std::max(4.0f, sides))));
}

// Adding 1 rounds 27 sides up to 7 steps. There are at least 4 sides, so the result is never 0.
int StepsOfQuarter(float radius, float detail) { return (SidesOfCircle(radius, detail) + 1) / 4; }

/// Rounded edges are shaded smoothly, which hides that they have few steps.
int StepsOfEdge(float radius, float detail) { return std::max(1, SidesOfCircle(radius, detail) / 4); }

// Adds both ends, so `steps` + 1 stations, and needs at least one step to divide by. With a radius
// of 0 the stations share one point but still turn their normals.
void AddArc(Profile& profile, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const Vec2 normal = Direction(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps));
    profile.push_back({centre + normal * radius, normal});
  }
}

Mesh Sweep(const Profile& profile, const std::vector<Spoke>& spokes, bool closed) {
  Mesh mesh;
  for (const Station& station : profile) {
    for (const Spoke& spoke : spokes) {
      mesh.vertices.push_back({spoke.hub + spoke.outwards * station.point.x + kUp * station.point.y,
                               spoke.outwards * station.normal.x + kUp * station.normal.y});
    }
  }
  const auto count = static_cast<uint32_t>(spokes.size());
  // Stops before the last station, which has no row above it. Three stations on four closed spokes
  // make 12 vertices, and rows at 0 and 4.
  for (uint32_t row = 0; row + count < mesh.vertices.size(); row += count) {
    for (uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
      // The remainder leads the last spoke back to the first: in row 4 of four spokes, 7 is
      // followed by 4.
      const uint32_t here = row + i, next = row + (i + 1) % count;
      mesh.AddTriangle(here, next, next + count);
      mesh.AddTriangle(here, next + count, here + count);
    }
  }
  return mesh;
}

Mesh Turn(const Profile& profile, float detail, float degrees = 360) {
  float radius = 0;
  for (const Station& station : profile) radius = std::max(radius, station.point.x);
  const bool closed = degrees >= 360;
  // A part of a turn gets its share of the sides: 90 degrees of a 28-sided circle gets 7.
  const int sides = std::max(2, static_cast<int>(SidesOfCircle(radius, detail) * Clamp01(degrees / 360)));
  std::vector<Spoke> spokes;
  // An open turn needs one spoke more than it has sides. A closed one does not, as Sweep joins its
  // last spoke to the first.
  for (int i = 0; i < (closed ? sides : sides + 1); ++i) spokes.push_back({Heading(degrees * i / sides)});
  return Sweep(profile, spokes, closed);
}

/// Cuts a counter-clockwise outline into triangles by clipping ears.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& points) {
  std::vector<uint32_t> left(points.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  // `misses` counts the corners refused in a row. After a full round without a cut the loop gives
  // up, so a bad outline yields fewer triangles instead of hanging.
  for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i) {
    const size_t tip = (i + 1) % left.size();
    const uint32_t a = left[i % left.size()], b = left[tip], c = left[(i + 2) % left.size()];
    const auto liesInside = [&](uint32_t other) {
      const auto isLeftOf = [&](uint32_t from, uint32_t to) {
        return Cross(points[to] - points[from], points[other] - points[from]) >= 0;
      };
      return other != a && other != b && other != c && isLeftOf(a, b) && isLeftOf(b, c) && isLeftOf(c, a);
    };
    // A corner that bends inwards is no ear, nor is one whose triangle holds another point, even
    // on its edge.
    if (Cross(points[b] - points[a], points[c] - points[b]) < 0 || std::ranges::any_of(left, liesInside)) {
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {a, b, c});
    // `i` moves on after a cut, so the next try starts from `c`. A square gives 0, 1, 2 and then
    // 2, 3, 0.
    left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
    misses = 0;
  }
  return triangles;
}

// Takes four corners, counter-clockwise seen from the side that `normal` points to. They get
// vertices of their own, so the edges stay sharp.
void AddQuad(Mesh& mesh, std::initializer_list<Vec3> corners, Vec3 normal) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec3 corner : corners) mesh.vertices.push_back({corner, normal});
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first, first + 2, first + 3);
}

}  // namespace

Mesh Box(Vec3 size, float round, float detail) {
  const Vec3 half = size * 0.5f;
  // Keeps the rounding within half the shortest side: a box 0.2 high that asks for 0.3 gets 0.1.
  round = std::min({round, half.x, half.y, half.z});
  if (round <= 0) {
    const Vec2 outline[] = {{-half.x, -half.z}, {half.x, -half.z}, {half.x, half.z}, {-half.x, half.z}};
    return Prism(outline, size.y);
  }

  const Vec3 core = half - round;
  const int steps = StepsOfEdge(round, detail);
  Profile profile;
  AddArc(profile, {0, -core.y}, round, -90, 0, steps);
  AddArc(profile, {0, core.y}, round, 0, 90, steps);
  // The order must match the headings below: corner 0 turns from +z to +x, so its hub is at +x,
  // +z.
  const Vec3 hubs[] = {{core.x, 0, core.z}, {core.x, 0, -core.z}, {-core.x, 0, -core.z}, {-core.x, 0, core.z}};
  std::vector<Spoke> spokes;
  for (int corner = 0; corner < 4; ++corner) {
    // The last spoke of a corner and the first of the next have the same heading but different
    // hubs, so the quads between them form the flat sides.
    for (int i = 0; i <= steps; ++i) spokes.push_back({Heading(90.0f * corner + 90.0f * i / steps), hubs[corner]});
  }

  Mesh mesh = Sweep(profile, spokes, true);
  // The profile ends right above and below the hubs, which leaves a rectangle open at the top and
  // the bottom for these two quads.
  const Vec3 lift = kUp * half.y;
  AddQuad(mesh, {hubs[0] + lift, hubs[1] + lift, hubs[2] + lift, hubs[3] + lift}, kUp);
  AddQuad(mesh, {hubs[3] - lift, hubs[2] - lift, hubs[1] - lift, hubs[0] - lift}, -kUp);
  return mesh;
}

Mesh Sphere(float radius, float detail) {
  Profile profile;
  // With two steps the sphere would be a double cone, hence at least 3.
  AddArc(profile, {0, 0}, radius, -90, 90, std::max(3, SidesOfCircle(radius, detail) / 2));
  return Turn(profile, detail);
}

Mesh Dome(float radius, float detail) {
  // These two stations make the flat base. The arc then starts at the rim again with a normal that
  // faces outwards.
  Profile profile = {{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
  AddArc(profile, {0, 0}, radius, 0, 90, StepsOfQuarter(radius, detail));
  return Turn(profile, detail);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, float round, float detail) {
  const float half = height / 2;
  // The tilt of the wall's normal: 0 for equal radii, 45 degrees for a cone of radius 1 and height
  // 1. Both arcs meet the wall at this angle, so it is shaded as straight.
  const float slope = Degrees(std::atan2(bottomRadius - topRadius, height));
  const float below = std::min({round, half, bottomRadius}), above = std::min({round, half, topRadius});
  Profile profile = {{{0, -half}, {0, -1}}};
  AddArc(profile, {bottomRadius - below, below - half}, below, -90, slope, StepsOfEdge(below, detail));
  AddArc(profile, {topRadius - above, half - above}, above, slope, 90, StepsOfEdge(above, detail));
  profile.push_back({{0, half}, {0, 1}});
  return Turn(profile, detail);
}

Mesh Rod(float radius, float length, float detail) {
  Profile profile;
  // The wall needs no stations of its own, as Sweep joins the end of this arc to the start of the
  // next.
  AddArc(profile, {0, 0}, radius, -90, 0, StepsOfQuarter(radius, detail));
  AddArc(profile, {0, length}, radius, 0, 90, StepsOfQuarter(radius, detail));
  return Turn(profile, detail);
}

Mesh Ring(float radius, float tubeRadius, float degrees, float detail) {
  Profile profile;
  // The last station repeats the first, because Sweep closes the way round the axis but not the
  // profile.
  AddArc(profile, {radius, 0}, tubeRadius, -90, 270, SidesOfCircle(tubeRadius, detail));
  return Turn(profile, detail, degrees);
}

Mesh Lathe(std::span<const Vec2> outline, float detail) {
  constexpr float kCosineOfSharpCorner = 0.5f;
  Profile profile;
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const Vec2 along = Normalized(outline[i + 1] - outline[i]);
    // For an outline that goes straight up, this points away from the axis.
    const Vec2 normal{along.y, -along.x};
    // Turns of less than 60 degrees share one station with a blended normal. A sharper one, such
    // as 90 degrees, gets a second station at the same point and shows as an edge.
    if (!profile.empty() && glm::dot(profile.back().normal, normal) > kCosineOfSharpCorner) {
      profile.back().normal = Normalized(profile.back().normal + normal);
    } else {
      profile.push_back({outline[i], normal});
    }
    profile.push_back({outline[i + 1], normal});
  }
  return Turn(profile, detail);
}

Mesh Prism(std::span<const Vec2> outline, float height) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  // Triangulate and the sides below need a counter-clockwise outline, so one given the other way
  // round is reversed.
  if (area < 0) std::ranges::reverse(points);

  Mesh mesh;
  const Vec3 lift = kUp * (height / 2);
  const auto place = [&](size_t i) { return Vec3(points[i % points.size()].x, 0, points[i % points.size()].y); };
  for (size_t i = 0; i < points.size(); ++i) {
    // Point `i` has its lower vertex at 2 * i and its upper one at 2 * i + 1, which the caps below
    // count on.
    mesh.vertices.push_back({place(i) - lift, -kUp});
    mesh.vertices.push_back({place(i) + lift, kUp});
  }
  const std::vector<uint32_t> cap = Triangulate(points);
  for (size_t i = 0; i < cap.size(); i += 3) {
    mesh.AddTriangle(2 * cap[i], 2 * cap[i + 1], 2 * cap[i + 2]);
    // The upper cap is seen from the other side, so its triangles run in reverse.
    mesh.AddTriangle(2 * cap[i + 2] + 1, 2 * cap[i + 1] + 1, 2 * cap[i] + 1);
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 from = place(i), to = place(i + 1);
    AddQuad(mesh, {from - lift, from + lift, to + lift, to - lift}, Normalized(glm::cross(kUp, to - from)));
  }
  return mesh;
}

Mesh Plane(Vec2 size) {
  const Vec2 half = size * 0.5f;
  Mesh mesh;
  AddQuad(mesh, {{half.x, 0, half.y}, {half.x, 0, -half.y}, {-half.x, 0, -half.y}, {-half.x, 0, half.y}}, kUp);
  return mesh;
}

}  // namespace engine::solids
