// Scenery that reacts to what comes near.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "road/zone.h"

namespace boleia {

class AudioSource;
class Light;
class TextureVideo;

// A roof against the rain. Two would undo each other's work: give one a collider for each roof.
class DesativaChuva : public FlagZone {
 public:
  Ref<Object> Particula_Chuva;
  std::vector<Ref<TextureVideo>> Vidros;  // the first two are used

  void OnFrame() override;
};

class DesactiveIcon : public FlagZone {
 public:
  Ref<Object> Icone;  // hidden while the player is inside

  void OnFrame() override;
};

class House_Sounds : public FlagZone {
 public:
  Ref<AudioSource> ArCondicionado;

  void OnFrame() override;
};

// A lamp that fades in for the collider tagged "LuzMapa" that the player's vehicle carries.
class LuzesMapa : public FlagZone {
 public:
  Ref<Light> Luz;

  void OnFrame() override;

 private:
  bool Notices(const Collider& other) const override { return Tagged(other, {"LuzMapa"}); }
  bool Ativa() const { return ToDentro; }
};

// Shows an object when anything enters, or when a press that began on its collider ends.
class AtivarObjeto : public Component {
 public:
  Ref<Object> otherObject;

  void OnTriggerEnter(Collider& other) override;
  void OnFrame() override;

 private:
  bool IsUnder(Vec2 pixel) const;

  std::optional<int> pressedBy_;
};

// Hides an object when anything enters, and once more a little later.
class Imagem : public Component {
 public:
  float TempoDaImagem = 1;  // s
  Ref<Object> Canvas;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine HideTwice();
};

// Cracks the glass against a building.
class MudaMaterialColisao : public Component {
 public:
  Ref<Object> VidroQuebrado;

  void OnTriggerEnter(Collider& other) override;
};

// Goes back to where it began on touching a collider tagged "End".
class ResetPrefab : public Component {
 public:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Vec3 originalPos{0};
};

}  // namespace boleia
