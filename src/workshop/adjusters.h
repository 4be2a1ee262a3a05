// Small components that let sliders and buttons reshape and move the parts of a vehicle.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class Slider;
class WheelCollider;

// Makes the slider's value the wheels' suspension distance.
void SetTravel(const std::vector<Ref<WheelCollider>>& wheels, const Slider& slider);

class SuspensionVehicle : public Component {
 public:
  std::vector<Ref<WheelCollider>> wheelSuspension;
  Ref<Slider> suspensionValue;

  void SuspensionController() { SetTravel(wheelSuspension, *suspensionValue); }
  void OnFrame() override { SuspensionController(); }
};

// Lowers and raises its object a step at a time, without limit.
class SuspOficina : public Component {
 public:
  static constexpr float kStep = 0.05f;  // m

  void Baixar();
  void Erguer();
};

// Holds an object at a scale.
class ScaleControl : public Component {
 public:
  Ref<Slider> AumentaObjeto;  // for the scene to bind to a factor
  Ref<Object> Lameiro;
  float z = 1, x = 1, y = 1;

  void AumentaLameiro();
  void OnFrame() override { AumentaLameiro(); }
};

// While it runs, holds an object at a place in the world, offset by three sliders.
class MoverComSlide : public Component {
 public:
  float minX = -5, maxX = 5, minY = -5, maxY = 5, minZ = -5, maxZ = 5;
  Ref<Slider> sliderX, sliderY, sliderZ;
  Ref<Object> objeto;
  Vec3 posicaoInicial{0};
  Vec3 ultimaPosicao{0};  // what the offsets are added to

  void ZerarSlides();
  void MoverObjeto();
  void AplicarPosicao();
  void ResetarPosicao();

  void OnFirstFrame() override;
  void OnFrame() override { MoverObjeto(); }
};

// What Escala and EscalaChassis share. The slider counts from 0 to 1, and a part takes the axes
// that are not stretched from the scale of this component's own object.
class ChassisScaler : public Component {
 public:
  float Min2 = 1, Max2 = 1;
  Ref<Slider> slider;
  Ref<Object> ChassisAumenta;
  Ref<Object> ObjetoMover;
  float QuantidadeMoverY = 0;
  float valor = 0;  // the height of ObjetoMover with the slider at 0

  virtual void Mudar2();

 protected:
  enum Axis { kY = 1, kZ = 2 };
  void Stretch(Object& part, Axis axis, float least, float most) const;
  // Of a part that may be absent.
  void Lift(const Ref<Object>& part, float base, float amount) const;
};

class EscalaChassis : public ChassisScaler {
 public:
  void OnFirstFrame() override;
};

class Escala : public ChassisScaler {
 public:
  float MinLameiro = 1, MaxLameiro = 1, MinChassis = 1, MaxChassis = 1, MinObj = 1, MaxObj = 1;
  Ref<Object> Lameiro, ObjAumenta, EixoAumenta;
  Ref<Object> EixoMover, EixoRotate;  // optional, as ObjetoMover is
  float QuantidadeMoverEixo = 0;
  float QuantidadeRotacionarEixo = 0;  // degrees
  float ValorEixo = 0, ValorRotate = 0;
  float valorIni = 0, valorIniEixo = 0, rotateIniEixo = 0;

  void Mudar();
  void Mudar2() override;
  void OnFirstFrame() override;
};

// Beside a slider, whose value becomes the target's height over the world's origin.
class DeslizarVidro : public Component {
 public:
  Ref<Object> Target;

  void OnFrame() override;
};

}  // namespace boleia
