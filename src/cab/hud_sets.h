// The sets of things that are shown and hidden together: for the free camera, for a bare screen,
// and for going on foot.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace boleia {

class HudSets {
 public:
  // Only their opacity counts, since a control is made of several images.
  Color CorDoBotaoPorra = kWhite, CorDoBotaoAtivo = kWhite;  // dimmed, and normal
  std::vector<Ref<Component>> Position;                      // the doors' zones: on while on foot
  // Whatever else is on the driving screen: faded out when that is bare.
  std::vector<Ref<Object>> readouts;

  // By its name in the table of hud_sets.cpp; any other is a scene error. A scene fills those that
  // it has.
  void Fill(std::string_view name, Object& element);

  void AtivaCameraLivre();
  void DesativaCameraLivre();
  void OcultaSetasCam() { ShowArrows(false); }
  void AtivaSetasCam() { ShowArrows(true); }
  void OcultaCena();
  void AtivaCena();
  // Whatever was hidden before, this leaves the driver's whole screen or the walker's.
  void ShowFor(bool seated);

 private:
  void Set(int sets, bool shown);
  void ShowDriving(bool shown);
  void ShowArrows(bool shown);

  std::map<size_t, Ref<Object>> elements_;  // by row
};

}  // namespace boleia
