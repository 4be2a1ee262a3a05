/*
 * Turns a few overlapping ellipsoids into low-polygon meshes, and draws single arching leaves. The
 * near form facets each ellipsoid in turn and drops what is buried; the far form casts rays from
 * the middle of the whole and keeps one skin. Both colour a corner by its height within the bounds
 * of all the lumps. The domed form cuts down the wrapped one, so it leans on the order in which
 * that one writes its vertices and indices.
 */
#include "art/scenery/foliage.h"

#include <array>

#include "art/kit/noise.h"

namespace boleia::scenery {
namespace {

Bounds BoundsOf(std::span<const Lump> lumps) {
  Bounds bounds;
  for (const Lump& lump : lumps) {
    bounds.Add(lump.centre - lump.radii);
    bounds.Add(lump.centre + lump.radii);
  }
  return bounds;
}

// The low end of the ramp never lies under y = 0, so a buried part uses up none of the gradient.
// With bounds from -1 to 4, a corner at 2 is halfway.
Color ToneAt(Tones tones, const Bounds& bounds, float height) {
  return Lerp(tones.low, tones.high,
              SmoothStep(std::max(bounds.min.y, 0.0f), bounds.max.y, height));
}

// Top, upper ring, lower ring, bottom.
std::array<Vec3, 12> IcosahedronCorners(const Lump& lump, Random& random) {
  std::array<Vec3, 12> corners{kUp};
  corners[11] = -kUp;
  for (int i = 0; i < 5; ++i) {
    corners[1 + i] = Bearing(72.0f * i) * 0.894f + kUp * 0.447f;
    corners[6 + i] = Bearing(72.0f * i + 36) * 0.894f - kUp * 0.447f;
  }
  const Quat turn = Euler(random.Range(10, 40), random.Range(0, 360), 0);
  // The turn comes before the radii, so the facets swing round while the ellipsoid keeps its axes.
  // Each corner draws its own stretch.
  for (Vec3& at : corners) at = lump.centre + turn * at * lump.radii * random.Range(0.95f, 1.2f);
  return corners;
}

// An ellipsoid is convex, so a face with all three corners inside another lump lies wholly inside
// it. The 0.85 is a squared distance in units of the radii: about 0.92 of the way out.
bool Hidden(const std::array<Vec3, 3>& face, const Lump& own, std::span<const Lump> lumps) {
  if (std::ranges::all_of(face, [](Vec3 at) { return at.y < -0.4f; })) return true;
  return std::ranges::any_of(lumps, [&](const Lump& other) {
    return &other != &own && std::ranges::all_of(face, [&](Vec3 at) {
      return LengthSquared((at - other.centre) / other.radii) < 0.85f;
    });
  });
}

// The furthest that the lumps reach along a ray, or `least`.
float ReachAlong(std::span<const Lump> lumps, Vec3 origin, Vec3 direction, float least) {
  for (const Lump& lump : lumps) {
    // Dividing by the radii makes the ellipsoid a unit sphere and leaves t, counted in lengths of
    // `direction`, unchanged. The larger root is where the ray leaves: radius 2 round the origin
    // and a direction 4 long give a = 4, b = 0, t = 0.5.
    const Vec3 from = (origin - lump.centre) / lump.radii, along = direction / lump.radii;
    const float a = Dot(along, along), b = Dot(from, along);
    const float discriminant = b * b - a * (Dot(from, from) - 1);
    if (discriminant > 0) least = std::max(least, (std::sqrt(discriminant) - b) / a);
  }
  return least;
}

}  // namespace

MeshData Lumps(std::span<const Lump> lumps, Tones tones, Random& random) {
  const Bounds bounds = BoundsOf(lumps);
  MeshData mesh;
  for (const Lump& lump : lumps) {
    const std::array<Vec3, 12> corners = IcosahedronCorners(lump, random);
    const float lumpShade = random.Range(0.92f, 1.08f);
    const auto facet = [&](int a, int b, int c) {
      const std::array face{corners[a], corners[b], corners[c]};
      if (Hidden(face, lump, lumps)) return;
      const Vec3 flat = Normalized(Cross(face[1] - face[0], face[2] - face[0]));
      const float shade = lumpShade * random.Range(0.96f, 1.04f);
      for (Vec3 at : face) {
        // Leaning towards the whole mass's normal makes it one crown, not a pile of balls.
        const Vec3 normal = Normalized(flat + Normalized(at - bounds.Centre()) * 0.5f + kUp * 0.3f);
        mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({at, normal, {}, ToneAt(tones, bounds, at.y) * shade});
      }
    };
    for (int i = 0; i < 5; ++i) {
      const int next = (i + 1) % 5;
      facet(0, 1 + i, 1 + next);
      facet(1 + i, 6 + i, 1 + next);
      facet(1 + next, 6 + i, 6 + next);
      facet(11, 6 + next, 6 + i);
    }
  }
  return mesh;
}

MeshData Wrapped(std::span<const Lump> lumps, Tones tones, int sides, int rings) {
  const Bounds bounds = BoundsOf(lumps);
  const Vec3 centre = bounds.Centre();
  // Few corners enclose less, so they stand further out.
  const float swell = 1 + 0.3f / (rings * rings);
  MeshData mesh;
  const auto corner = [&](float yaw, float pitch) {
    const Vec3 unit = Bearing(yaw) * std::cos(Radians(pitch)) + kUp * std::sin(Radians(pitch));
    const Vec3 out = unit * bounds.Extent() / 2.0f;
    // `out` ends on the ellipsoid that just fits the bounds, and the reach is a multiple of it.
    // The floor of 0.7 keeps the skin from falling in where a ray meets no lump.
    const Vec3 at = centre + out * ReachAlong(lumps, centre, out, 0.7f) * swell;
    const float mottle =
        Lerp(0.88f, 1.06f, CellNoise(static_cast<int>(yaw), static_cast<int>(pitch)));
    mesh.vertices.push_back(
        {at, Normalized(unit + kUp * 0.3f), {}, ToneAt(tones, bounds, at.y) * mottle});
  };
  for (int ring = 0; ring < rings; ++ring) {
    const float pitch = 90 - 180 * (ring + 0.8f) / (rings + 0.6f);
    for (int i = 0; i < sides; ++i) corner(360 * (i + ring * 0.5f) / sides, pitch);
  }
  corner(0, 90);
  corner(0, -90);
  // Poles as far out as the rings would make points.
  const auto pole = mesh.vertices.end() - 2;
  for (int i : {0, 1}) pole[i].position = Lerp(centre, pole[i].position, 0.92f / swell);
  const auto facet = [&](int a, int b, int c) {
    for (int index : {a, b, c}) mesh.indices.push_back(index);
  };
  // The poles follow the rings, at `top` and `top + 1`. Six sides and two rings give 6 * (1 + 2 +
  // 1) = 24 triangles.
  const int top = sides * rings, last = top - sides;
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    facet(top, i, next);
    for (int row = 0; row < last; row += sides) {
      facet(row + i, row + sides + i, row + next);
      facet(row + next, row + sides + i, row + sides + next);
    }
    facet(top + 1, last + next, last + i);
  }
  return mesh;
}

MeshData Domed(std::span<const Lump> lumps, Tones tones, int sides, float skirt) {
  MeshData dome = Wrapped(lumps, tones, sides, 2);
  const auto bottom = static_cast<uint32_t>(dome.vertices.size() - 1);
  for (auto at = dome.indices.begin(); at != dome.indices.end();) {
    // The bottom pole is the first index of each facet that uses it, and `at` moves by whole
    // triangles, so one comparison is enough. Its vertex is the last, so dropping it shifts no
    // other index.
    at = *at == bottom ? dome.indices.erase(at, at + 3) : at + 3;
  }
  dome.vertices.pop_back();
  for (int i = sides; i < 2 * sides; ++i) dome.vertices[i].position.y = skirt;
  return dome;
}

// `reach` must not be vertical, or its cross product with up gives no side, and `segments` must be
// at least 1. The droop grows with the square of t: a quarter of it by the middle, all of it at
// the tip.
void Frond(MeshBuilder& m, Vec3 root, Vec3 reach, float droop, float width, int segments) {
  const Vec3 side = Normalized(Cross(kUp, reach)) * (width / 2);
  const auto rib = [&](float t) { return root + reach * t - kUp * (droop * t * t); };
  const MeshBuilder::Mark front = m.Here();
  if (segments == 1) {
    const Vec3 middle = rib(0.55f);
    m.Quad(root, middle - side, rib(1), middle + side);
  } else {
    std::vector<std::vector<Vec3>> rows;
    for (int i = 0; i <= segments; ++i) {
      const float t = static_cast<float>(i) / segments;
      const float spread = i % segments == 0 ? 0 : 1;
      const Vec3 hang = kUp * (width * 0.35f * spread);
      rows.push_back({rib(t) - side * spread - hang, rib(t), rib(t) + side * spread - hang});
    }
    m.Surface(rows);
  }
  // Taken before the sides are doubled, so that the edits below touch only the underside.
  const MeshBuilder::Mark back = m.Here();
  m.TwoSided(front);
  // Light comes through a leaf, so its underside is only a little darker.
  m.Edit([](Vertex& v) { v.normal = Normalized(v.normal + kUp * 1.3f); }, back);
  m.Shade([](const Vertex&) { return 0.8f; }, back);
}

}  // namespace boleia::scenery
