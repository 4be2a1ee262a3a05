// Builds a vertex-coloured mesh out of simple solids. Calls chain:
//
//   MeshBuilder m;
//   m.Paint(palette::kWood).Box({0, 1, 0}, {2, 0.1f, 1}, 0.02f);
//   m.Mirrored([&] { m.Cylinder({0.9f, 0, 0}, {0.9f, 1, 0}, 0.05f); });
//   { auto tilted = m.At({0, 1.2f, 0}, {0, 0, 20}); m.Sphere({}, 0.2f); }
//   m.DarkenBelow(0, 0.5f, 0.6f);
//
// Solids face outwards however their points are ordered. Single faces are clockwise from the front.
#pragma once

#include <functional>
#include <vector>

#include "art/kit/outline.h"
#include "engine/core/mesh_data.h"

namespace boleia {

class MeshBuilder {
  static constexpr float kCrease = 62;  // rounds bevels and six-sided tubes, keeps a box sharp

  struct State {
    Mat4 transform{1};
    Color color;
    float creaseDegrees = kCrease;
  };

 public:
  enum class Ends { Closed, Open };

  // Puts the transform, colour and shading back as they were when it ends.
  class [[nodiscard]] Scope {
   public:
    Scope(MeshBuilder& builder, const Mat4& transform);
    Scope(const Scope&) = delete;
    ~Scope() { builder_.state_ = saved_; }

   private:
    MeshBuilder& builder_;
    State saved_;
  };

  // A place in the mesh, so that finishing can be limited to what was added since.
  struct Mark {
    size_t vertex, index;
  };

  MeshData mesh;

  MeshData Take() { return std::move(mesh); }

  // How the next shapes are made.

  MeshBuilder& Paint(Color color);
  MeshBuilder& Paint(uint32_t rgb) { return Paint(Color::Hex(rgb)); }
  // Within one shape, faces that meet at less than this angle are shaded as one surface.
  MeshBuilder& Smooth(float creaseDegrees = kCrease);
  MeshBuilder& Faceted() { return Smooth(0); }
  Scope At(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3(1));
  Scope At(const Pose& pose) { return {*this, pose.Matrix()}; }
  // Builds twice: as written, then mirrored in x.
  MeshBuilder& Mirrored(const std::function<void()>& build);

  // Faces.

  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c) { return Polygon({a, b, c}); }
  // Its uv runs (0, 0), (0, 1), (1, 1), (1, 0): bottom left, top left, top right, bottom right.
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  // May be concave.
  MeshBuilder& Polygon(const Path& corners);
  // The same, in whichever order shows it from that direction.
  MeshBuilder& Polygon(const Path& corners, Vec3 facing);
  // A sheet through rows of equal length. Seen from its front, rows run right and follow upwards.
  MeshBuilder& Surface(const std::vector<Path>& rows);

  // Solids.

  MeshBuilder& Box(Vec3 centre, Vec3 size, float bevel = 0);
  // A box between two opposite corners.
  MeshBuilder& Span(Vec3 corner, Vec3 opposite, float bevel = 0);
  // A box along a line; `section` is its width and height.
  MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8, Ends ends = Ends::Closed);
  MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8,
                    Ends ends = Ends::Closed);
  MeshBuilder& Tube(const Path& path, float radius, int sides = 6, Ends ends = Ends::Closed);
  // Any section, drawn along a path.
  MeshBuilder& Sweep(const Path& path, const Outline& section, Ends ends = Ends::Closed);
  MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 8);
  MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 8);
  // A skin over closed rings of equal length.
  MeshBuilder& Loft(const std::vector<Path>& rings, Ends ends = Ends::Closed);
  // (radius, y) points turned about the y axis. A profile that climbs faces outwards, and one that
  // runs towards the axis faces up.
  MeshBuilder& Lathe(const Outline& profile, int sides = 12);
  // Outlines are (z, y) along x, (x, z) along y and (x, y) along z. The bevel is on both ends.
  MeshBuilder& ExtrudeX(const Outline& outline, float from, float to, float bevel = 0);
  MeshBuilder& ExtrudeY(const Outline& outline, float from, float to, float bevel = 0);
  MeshBuilder& ExtrudeZ(const Outline& outline, float from, float to, float bevel = 0);
  // A finished mesh, in its own colours.
  MeshBuilder& Add(const MeshData& part);

  // Finishing: of everything, or of what came after a mark. Positions are the mesh's own, whatever
  // the current transform.

  Mark Here() const { return {mesh.vertices.size(), mesh.indices.size()}; }
  MeshBuilder& Edit(const std::function<void(Vertex&)>& edit, Mark since = {});
  // Multiplies each colour by a brightness.
  MeshBuilder& Shade(const std::function<float(const Vertex&)>& brightness, Mark since = {});
  // `brightness` at and below `low`, untouched from `high` up.
  MeshBuilder& DarkenBelow(float low, float high, float brightness, Mark since = {});
  // uv = (Dot(position - origin, u), Dot(position - origin, v)).
  MeshBuilder& PlanarUv(Vec3 origin, Vec3 u, Vec3 v, Mark since = {});
  // Splits triangles, without cracks, until no edge is longer than this.
  MeshBuilder& Subdivide(float longestEdge, Mark since = {});
  // Turns faces to look the other way, as the inside of a room does.
  MeshBuilder& Flip(Mark since = {});
  // Adds the back of each face.
  MeshBuilder& TwoSided(Mark since = {});

 private:
  struct Shell;
  MeshBuilder& Emit(Shell shell);
  MeshBuilder& Extrude(const Outline& outline, float from, float to, float bevel,
                       Path (*stand)(const Outline&, float));

  State state_;
};

}  // namespace boleia
