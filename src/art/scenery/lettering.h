// Words and icons for the world's signs, as a quad a letter over one small shared atlas.
// Reach it as `engine.Shared<Lettering>()`, write, and then draw the mesh with Ink().
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "art/kit/mesh_builder.h"
#include "engine/ui/font.h"

namespace boleia {

struct Material;
class Texture;

class Lettering {
 public:
  explicit Lettering(Engine& engine);

  // In the builder's colour, facing +z, centred and as large as fits the room. Lines end at '\n'.
  void Write(MeshBuilder& m, std::string_view text, Vec3 centre, Vec2 room);
  // By its name in the icon font: "gas-station".
  void Icon(MeshBuilder& m, std::string_view name, Vec3 centre, float size);
  // A new material that shows all that has been written so far.
  std::shared_ptr<Material> Ink();

 private:
  struct Slot {
    Vec2 corner;  // these three in pixels of the atlas
    Vec2 size;
    Vec2 bearing;
  };

  const Slot& SlotOf(Glyph glyph);
  void Stamp(MeshBuilder& m, Glyph glyph, Vec3 pen, float metresPerPixel);

  Fonts& fonts_;
  std::vector<uint8_t> coverage_;  // of each pixel of the atlas, which is white
  std::shared_ptr<Texture> texture_;
  std::map<std::pair<Typeface, uint32_t>, Slot> slots_;
  size_t slotsInTexture_ = 0;
  Size cursor_;
  int shelfHeight_ = 0;
};

}  // namespace boleia
