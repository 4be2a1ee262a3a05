// Draws meshes with their materials. Each gets the variant of the surface shader that does no more
// than it needs. Private to the renderer.
#pragma once

#include <map>
#include <set>
#include <tuple>

#include "engine/render/gl/device.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/sieve.h"
#include "engine/render/texture.h"

namespace boleia {

class SurfacePass {
 public:
  static constexpr int kShadowUnit = 1;
  static constexpr int kColorMapUnit = 2;

  struct Conditions {
    const View& view;
    const Lighting& lighting;
    Shadows shadows;
    float wetness;
    float seconds;
    Size pixels;                // of the viewport
    bool holdNewLamps = false;  // leaves out lamps whose variants nothing compiled yet
    bool holdOverlays = false;  // and unlit transparent surfaces, such as shadows, likewise
  };

  SurfacePass(GlDevice& device, const Quality& quality) : device_(device), quality_(quality) {}

  void Draw(std::span<const DrawItem> items, const Conditions& conditions);
  // Uploads the material's texture.
  void Upload(const Material& material);
  // Draws nothing in the next way that this material may be drawn and that nothing was drawn in
  // yet; false if there is none left. Drivers compile for the state of a draw, so linking the
  // program is not enough.
  bool Rehearse(const Material& material, Shadows shadows, bool lamps);
  // Draws nothing in the ways that the lamps or overlays left out of a draw need: the first that is
  // not compiled yet, and the others of its variant; false if there is none.
  bool RehearseHeld();
  // Counts the ways of drawing that a draw was the first to need.
  int64_t FirstDraws() const { return firstDraws_; }
  // After a change of quality.
  void ForgetRehearsals() {
    rehearsed_.clear();
    held_.clear();
  }

 private:
  struct Variant {
    uint32_t features = 0;
    int lamps = 0;
    Shadows shadows = Shadows::None;

    auto operator<=>(const Variant&) const = default;
  };
  struct Program {
    const GlProgram* gl;
    GLint model, normalMatrix, color, emission, emissionMask, tiling, finish, lamps;
  };

  Variant VariantFor(const Material& material, bool wet, int lamps, Shadows shadows);
  Variant VariantOf(const DrawItem& item, int lamps, const Conditions& conditions);
  bool Hold(const DrawItem& item, int lamps, bool hold, const Conditions& conditions);
  bool Rehearse(const Material& material, Variant variant);
  const Program& ProgramFor(Variant variant);
  const Texture* TextureFor(const Material& material);
  void SetState(const Material& material);
  void SetMaterial(const Program& program, const Material& material, const Conditions& conditions,
                   float fade);
  // Sets all that is needed to draw the item under these lamps.
  void Begin(const DrawItem& item, const LampsOnItem& lamps, const Conditions& conditions);
  void DrawSifted(const DrawItem& item, const LampsOnItem& lamps, const Conditions& conditions);

  GlDevice& device_;
  const Quality& quality_;
  std::map<Variant, Program> programs_;
  std::set<std::pair<Variant, uint32_t>> rehearsed_;
  std::vector<std::pair<Variant, std::weak_ptr<const Material>>> held_;  // the next one first
  int64_t firstDraws_ = 0;
  std::tuple<const Program*, const Material*, float> current_;
  Sieve sieve_;
  std::optional<Texture> mottle_;
  std::optional<Texture> ripples_;
};

}  // namespace boleia
