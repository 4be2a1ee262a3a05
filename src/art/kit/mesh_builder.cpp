// The builder's state, and the shapes that all others are made from.
#include "art/kit/mesh_builder.h"

#include <array>

namespace boleia {
namespace {

// As long as twice the area.
Vec3 AreaNormal(const Path& corners) {
  // A fan from corner 0. Triangles that turn the other way subtract, so the sum also holds for
  // concave outlines. Fewer than three corners give zero.
  Vec3 sum(0);
  for (size_t i = 2; i < corners.size(); ++i) {
    sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  return sum;
}

// Seen along the axis that shows the most of it.
Outline Flattened(const Path& corners, Vec3 normal) {
  const Vec3 size = glm::abs(normal);
  // Drops the axis along which the normal is longest, so the outline can't collapse to a line
  // unless the polygon has no area. For a normal of (0, -3, 1) that is y, and (z, x) is kept.
  const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
  Outline outline;
  for (Vec3 corner : corners) outline.push_back({corner[(axis + 1) % 3], corner[(axis + 2) % 3]});
  return outline;
}

// A zero vector is returned as it is, because normalizing it would give NaN.
Vec3 Direction(Vec3 v) { return LengthSquared(v) > 0 ? glm::normalize(v) : v; }

}  // namespace

// One shape, before it has normals.
struct MeshBuilder::Shell {
  struct Face {
    std::array<uint32_t, 3> corners;
    Vec3 normal;  // of the polygon it was cut from, weighted by area
  };

  Path points;
  std::vector<Face> faces;

  void AddTriangle(uint32_t a, uint32_t b, uint32_t c, Vec3 normal) {
    // Rings may repeat a point or shrink to one, as at the poles of an ellipsoid. Triangles with
    // two corners in the same place have no area and are left out.
    if (points[a] == points[b] || points[b] == points[c] || points[c] == points[a]) return;
    faces.push_back({{a, b, c}, normal});
  }

  // Fills a ring whose points start at `first`.
  void AddCap(const Path& ring, size_t first, bool reversed) {
    const Vec3 normal = AreaNormal(ring);
    std::vector<uint32_t> cut = Triangulate(Flattened(ring, normal));
    if (reversed) std::reverse(cut.begin(), cut.end());
    // The triangulation counts from the ring's own first point, so its indices are moved to where
    // the ring lies in `points`.
    for (uint32_t& index : cut) index += static_cast<uint32_t>(first);
    for (size_t i = 0; i < cut.size(); i += 3) {
      AddTriangle(cut[i], cut[i + 1], cut[i + 2], reversed ? -normal : normal);
    }
  }

  static Shell Grid(const std::vector<Path>& rows, bool wrap) {
    Shell shell;
    for (const Path& row : rows) shell.points.insert(shell.points.end(), row.begin(), row.end());
    const Path& p = shell.points;
    const auto width = static_cast<uint32_t>(rows.at(0).size());
    for (uint32_t row = 0; row + width < p.size(); row += width) {
      for (uint32_t i = 0; i + (wrap ? 0 : 1) < width; ++i) {
        // With wrap, the last column joins the first: for a width of 4, row = 4 and i = 3 give a =
        // 7, b = 11, d = 4 and c = 8.
        const uint32_t a = row + i, b = a + width, d = row + (i + 1) % width, c = d + width;
        // The cross product of the diagonals serves both triangles, so a quad is shaded as one
        // face even if it is bent or one of its triangles is dropped.
        const Vec3 normal = Cross(p.at(c) - p[a], p[d] - p.at(b));
        shell.AddTriangle(a, b, c, normal);
        shell.AddTriangle(a, c, d, normal);
      }
    }
    return shell;
  }

  // Adds up signed tetrahedra, six times the volume, of which just the sign matters. That sign
  // means something for a closed shell alone, so the caps must be in place first.
  bool InsideOut() const {
    float volume = 0;
    for (const Face& face : faces) {
      const auto corner = [&](int i) { return points[face.corners[i]] - points[0]; };
      volume += Dot(corner(0), Cross(corner(1), corner(2)));
    }
    return volume < 0;
  }

  void Reverse() {
    for (Face& face : faces) {
      std::swap(face.corners[1], face.corners[2]);
      face.normal = -face.normal;
    }
  }

  // Gives each point one vertex for each smooth patch that it lies on.
  MeshData Shaded(Color color, float creaseDegrees) const {
    constexpr float kSame = 0.9999f;
    // With a crease of 0 degrees the cosine is 1, and rounding could stop a face from matching its
    // own normal. The cap at kSame prevents that.
    const float crease = std::min(std::cos(Radians(creaseDegrees)), kSame);
    std::vector<Path> around(points.size());
    for (const Face& face : faces) {
      for (uint32_t corner : face.corners) {
        Path& normals = around[corner];
        // Triangles cut from one polygon follow each other with equal normals, so a polygon counts
        // once at a point, however many of its triangles meet there.
        if (normals.empty() || normals.back() != face.normal) normals.push_back(face.normal);
      }
    }
    MeshData shaded;
    std::vector<std::vector<uint32_t>> made(points.size());
    const auto vertexFor = [&](uint32_t point, Vec3 own) {
      Vec3 sum(0);
      for (Vec3 other : around[point]) {
        // Sums are weighted by area, as the stored normals aren't unit length. At the default 62
        // degrees the limit is 0.47: sides of a six-sided tube, 60 degrees apart, give 0.5 and
        // blend, while those of a box give 0 and stay sharp.
        if (Dot(own, Direction(other)) >= crease) sum += other;
      }
      const Vec3 normal = Direction(sum);
      for (uint32_t vertex : made[point]) {
        if (Dot(shaded.vertices[vertex].normal, normal) > kSame) return vertex;
      }
      shaded.vertices.push_back({points[point], normal, Vec2(0), color});
      return made[point].emplace_back(static_cast<uint32_t>(shaded.vertices.size() - 1));
    };
    for (const Face& face : faces) {
      const Vec3 own = Direction(face.normal);
      for (uint32_t corner : face.corners) shaded.indices.push_back(vertexFor(corner, own));
    }
    return shaded;
  }
};

MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& transform)
    : builder_(builder), saved_(builder.state_) {
  // The old state is saved before this line. The new transform is applied inside the present one,
  // so nested scopes must end in reverse order.
  builder.state_.transform *= transform;
}

MeshBuilder& MeshBuilder::Paint(Color color) {
  state_.color = color;
  return *this;
}

MeshBuilder& MeshBuilder::Smooth(float creaseDegrees) {
  state_.creaseDegrees = creaseDegrees;
  return *this;
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale) {
  return {*this, Pose{position, Euler(euler)}.Matrix(scale)};
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& build) {
  // Each pass has its own scope, so the second starts with the same paint as the first. `build`
  // really runs twice: anything it counts or draws at random moves on between the sides.
  for (float side : {1.0f, -1.0f}) {
    const Scope mirror = At({}, {}, {side, 1, 1});
    build();
  }
  return *this;
}

MeshBuilder& MeshBuilder::Add(const MeshData& part) {
  mesh.Append(part, state_.transform);
  return *this;
}

MeshBuilder& MeshBuilder::Emit(Shell shell) {
  // Normals are made before the transform is applied, so creases depend on the shape as written
  // and not on how a scope stretches it.
  return Add(shell.Shaded(state_.color, state_.creaseDegrees));
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const Vec3 normal = Direction(Cross(c - a, d - b));
  const Rgba color = state_.color;
  return Add({{{a, normal, {0, 0}, color},
               {b, normal, {0, 1}, color},
               {c, normal, {1, 1}, color},
               {d, normal, {1, 0}, color}},
              {0, 1, 2, 0, 2, 3}});
}

MeshBuilder& MeshBuilder::Polygon(const Path& corners) {
  return Polygon(corners, AreaNormal(corners));
}

MeshBuilder& MeshBuilder::Polygon(const Path& corners, Vec3 facing) {
  Shell shell{corners};
  // The cap is reversed when its natural normal points away from `facing`.
  shell.AddCap(corners, 0, Dot(AreaNormal(corners), facing) < 0);
  return Emit(std::move(shell));
}

MeshBuilder& MeshBuilder::Surface(const std::vector<Path>& rows) {
  return Emit(Shell::Grid(rows, false));
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Path>& rings, Ends ends) {
  // Caps are added even for open ends, because InsideOut needs a closed shell to tell which way it
  // faces. They come last in `faces`, so cutting back to `sides` removes exactly them.
  Shell shell = Shell::Grid(rings, true);
  const size_t sides = shell.faces.size();
  shell.AddCap(rings.front(), 0, false);
  shell.AddCap(rings.back(), shell.points.size() - rings.back().size(), true);
  if (shell.InsideOut()) shell.Reverse();
  if (ends == Ends::Open) shell.faces.resize(sides);
  return Emit(std::move(shell));
}

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int sides) {
  std::vector<Path> rings;
  for (Vec2 point : profile) rings.push_back(AtY(Ellipse({}, Vec2(point.x), sides), point.y));
  // Has neither caps nor a test of direction: the order of the profile alone decides which side is
  // seen, and an end off the axis stays open.
  return Emit(Shell::Grid(rings, true));
}

}  // namespace boleia
