/*
 * Turns two flags, night and rain, into a complete scene state: objects, lights, sounds, fog,
 * ambient colour and materials. Set writes all of these on each call, so no earlier mode shows
 * through, and raises changed last, when the scene already matches the mode.
 */
#include "cab/weather.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace boleia {
namespace {

// Acts only on a difference, since Play would start the clip again from its beginning.
void SetPlaying(AudioSource& sound, bool playing) {
  if (playing != sound.IsPlaying()) playing ? sound.Play() : sound.Stop();
}

}  // namespace

void Weather::Set(Mode mode) {
  const auto [night, rain] = mode;
  const bool sunny = !night && !rain;
  for (const Ref<Object>& wet :
       {Chuva, VidroMolhado, ParticulaAgua, PistaMolhada, ReflectionProbeChuva}) {
    wet->SetActive(rain);
  }
  PistaSeca->SetActive(!rain);
  ReflectionProbeDIA->SetActive(sunny);
  // With night and rain together the wet probe wins and this one stays off, while among the lights
  // it is LNoite that wins over LChuva.
  ReflectionProbeNOITE->SetActive(night && !rain);
  LuzesNoite->SetActive(!sunny);
  LuzExterna->SetEnabled(!sunny);
  LDia->SetEnabled(sunny);
  LNoite->SetEnabled(night);
  LChuva->SetEnabled(rain && !night);
  SetPlaying(*SomDia, sunny);
  SetPlaying(*SomNoite, night);
  SetAir(mode);
  SetMaterials(sunny);
  changed(mode);
}

void Weather::SetAir(Mode mode) {
  Environment& air = engine().graphics.environment;
  air.fog.color = mode.night ? NoiteFog : mode.rain ? ChuvaFog : DiaFog;
  air.fog.density = mode.night || mode.rain ? 0.01f : 0.002f;
  air.ambient = Color::Hex(mode.night ? 0x444444 : mode.rain ? 0x797979 : 0xB7978D, 0);
}

void Weather::SetMaterials(bool sunny) {
  for (Material* water : {Agua.get(), AguaAmarelada.get()}) {
    water->SetFloat("_Glossiness", sunny ? 1 : 0.2f);
  }
  FarolChao->SetColor("_TintColor", sunny ? Desligado : Ligado);
  FarolVeiculo->SetColor("_Color", sunny ? Desligado : Ligado);
}

void Weather::AtivaSombra() { LDia->shadows = Shadows::Soft; }

void Weather::DesativaSombra() { LDia->shadows = Shadows::None; }

}  // namespace boleia
