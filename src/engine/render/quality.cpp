/*
 * Builds the list of quality levels from data, each level on top of the one before it, then reads
 * the starting index against the finished list.
 */
#include "engine/render/quality.h"

#include "engine/core/data.h"

namespace boleia {
namespace {

void ReadLevel(const Data& data, Quality& level) {
  level.name = data.Get<std::string>("name");
  if (data.Has("shadows")) level.shadows = data["shadows"].OneOf<Shadows>({"none", "hard", "soft"});
  if (data.Has("anisotropy")) {
    // The names stand in the enumerators' order, so a new one goes in the same place in both.
    level.anisotropy = data["anisotropy"].OneOf<Anisotropy>({"off", "per-texture", "forced"});
  }
  data.Read("antialiasing", level.antialiasing);
  data.Read("pixelLights", level.pixelLights);
  if (data.Has("shadowMapSize")) {
    level.shadowMapSize = static_cast<int>(data["shadowMapSize"].Within(64, 4096));
  }
  data.Read("shadowDistance", level.shadowDistance);
  data.Read("detailDistance", level.detailDistance);
  if (data.Has("viewScale")) level.viewScale = data["viewScale"].Within(0.1f, 1);
  data.Read("smallestShown", level.smallestShown);
  data.Read("fineDetail", level.fineDetail);
  data.Read("smoothEdges", level.smoothEdges);
  data.Read("blendMipmaps", level.blendMipmaps);
}

}  // namespace

void Convert(const Data& data, QualityLevels& value) {
  // Lives outside the loop, so shadows that the second item leaves out stay as the first set them.
  Quality level;
  for (const Data& item : data["level"].Items()) {
    ReadLevel(item, level);
    value.levels.push_back(level);
  }
  // Turned into a float before the subtraction, so an empty list gives -1 and not a huge unsigned
  // number. Three levels allow 0 to 2.
  const float last = static_cast<float>(value.levels.size()) - 1;
  value.initial = static_cast<int>(data["initial"].Within(0, last));
  data.RejectUnread();
}

}  // namespace boleia
