/*
 * Copies state between live objects and the preferences, under string keys. Restoring and saving
 * walk the same source of keys, so they cannot drift apart: the channel table for a colour, the
 * list index for visibility, Mounts for heights.
 */
#include "workshop/savers.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/scene/listeners.h"
#include "engine/ui/widget.h"

namespace boleia {
namespace {

// The suffix joins the component's prefix, so corMaterial keeps its red under corMaterial_r. A
// renamed suffix no longer finds what was saved.
constexpr std::pair<const char*, float Color::*> kChannels[] = {
    {"_r", &Color::r}, {"_g", &Color::g}, {"_b", &Color::b}, {"_a", &Color::a}};

}  // namespace

void SaveFarol::OnFirstFrame() {
  SalvarFarol->onClick.Add(Calls(*this, &SaveFarol::SalvarCorAtual));
  Color color;
  for (const auto& [suffix, channel] : kChannels) {
    color.*channel = engine().prefs.GetFloat(chavePrefs + suffix, LuzFarol.*channel);
  }
  Luz2->color = Luz1->color = color;
}

void SaveFarol::SalvarCorAtual() {
  for (const auto& [suffix, channel] : kChannels) {
    engine().prefs.SetFloat(chavePrefs + suffix, Luz2->color.*channel);
  }
  engine().prefs.Flush();
  LogInfo("Cor salva: {}", chavePrefs);
}

void SaveObjs::Save() {
  // An id of x gives the keys x0, x1 and so on, so reordering objs hands saved states to other
  // objects.
  for (size_t i = 0; i < objs.size(); ++i) {
    engine().prefs.SetInt(idUnica + std::to_string(i), objs[i]->Active());
  }
}

void SaveObjs::Load() {
  for (size_t i = 0; i < objs.size(); ++i) {
    objs[i]->SetActive(engine().prefs.GetInt(idUnica + std::to_string(i)) == 1);
  }
}

std::array<SuspensionSave::Mount, 3> SuspensionSave::Mounts() const {
  return {{{*TransformSuspFrente, posYKeyFrente, ZFrente},
           {*TransformSuspTras, posYKeyTras, ZTras},
           {*TransformSuspTras2, posYKeyTras2, ZTras2}}};
}

void SuspensionSave::OnFirstFrame() {
  SalvarSuspensao->onClick.Add(Calls(*this, &SuspensionSave::FecharSuspensão));
  const Preferences& prefs = engine().prefs;
  for (const Mount& mount : Mounts()) {
    // With nothing saved the object keeps its whole position; a restored one also gets x = 0 and
    // the mount's z.
    if (!prefs.Has(mount.key)) continue;
    mount.object.SetLocalPosition({0, prefs.GetFloat(mount.key), mount.z});
  }
}

void SuspensionSave::FecharSuspensão() {
  for (const Mount& mount : Mounts()) {
    engine().prefs.SetFloat(mount.key, mount.object.LocalPosition().y);
  }
  engine().prefs.Flush();
}

}  // namespace boleia
