// What the picture may cost. Choosing a level sets all of these; each may then be changed alone.
#pragma once

#include <string>
#include <vector>

#include "engine/render/light.h"

namespace boleia {

class Data;

enum class Anisotropy { Off, PerTexture, Forced };

struct Quality {
  std::string name;
  Shadows shadows = Shadows::None;  // the most that a light gets
  Anisotropy anisotropy = Anisotropy::Off;
  int antialiasing = 0;  // samples; kept as chosen, even where the driver offers fewer
  int pixelLights = 2;   // lamps worked out per pixel on one object
  int shadowMapSize = 1024;
  float shadowDistance = 60;
  float detailDistance = 1;  // scales the renderers' visible ranges
  float smallestShown = 0;   // things under this share of the view's height are left out
  float viewScale = 1;       // the 3D view is drawn at no more than this share of the screen's size
  bool fineDetail = true;    // clouds, and the ground's texture
  bool smoothEdges = false;  // a cheap filter, where there is no multisampling
  bool blendMipmaps = false;

  bool operator==(const Quality&) const = default;
};

struct FrameStats {
  int triangles = 0;
  int drawCalls = 0;
};

struct QualityLevels {
  std::vector<Quality> levels;
  int initial = 0;
};

void Convert(const Data& data, QualityLevels& value);

}  // namespace boleia
