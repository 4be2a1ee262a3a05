#include "cab/muffling.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace boleia {

// Both filters sit on the interior camera's own object and are switched together, never one alone.
void Ativa_Abafamento::Muffle(bool on) {
  CameraInterior->object().Require<AudioLowPassFilter>().SetEnabled(on);
  CameraInterior->object().Require<AudioDistortionFilter>().SetEnabled(on);
}

}  // namespace boleia
