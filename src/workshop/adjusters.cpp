/*
 * Turns slider values into wheel travel, positions, scales and angles. The movers and stretchers
 * work from stored bases and limits, not from where a part stands now, so running them again with
 * the same slider gives the same result. The two chassis components share one stretch and one
 * lift, and differ in where their bases come from.
 */
#include "workshop/adjusters.h"

#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"

namespace boleia {

void SetTravel(const std::vector<Ref<WheelCollider>>& wheels, const Slider& slider) {
  for (const Ref<WheelCollider>& wheel : wheels) wheel->suspensionDistance = slider.value;
}

void SuspOficina::Baixar() { object().SetPosition(object().Position() - kUp * kStep); }
void SuspOficina::Erguer() { object().SetPosition(object().Position() + kUp * kStep); }

void ScaleControl::AumentaLameiro() { Lameiro->SetLocalScale({x, y, z}); }

void MoverComSlide::OnFirstFrame() {
  const auto limit = [](Slider& slider, float least, float most) {
    slider.minValue = least;
    slider.maxValue = most;
  };
  limit(*sliderX, minX, maxX);
  limit(*sliderY, minY, maxY);
  limit(*sliderZ, minZ, maxZ);
  ZerarSlides();
  // The starting place serves both as the first base and as the place to return to.
  ultimaPosicao = posicaoInicial = objeto->Position();
}

void MoverComSlide::ZerarSlides() {
  for (const Ref<Slider>& slider : {sliderX, sliderY, sliderZ}) slider->Set(0);
}

void MoverComSlide::MoverObjeto() {
  // Added to the base, not to the current position, so the object does not creep from frame to
  // frame.
  objeto->SetPosition(ultimaPosicao + Vec3(sliderX->value, sliderY->value, sliderZ->value));
}

// Moves the offset into the base without moving the object: base 2 with slider 1.5 becomes base
// 3.5 with slider 0. Doing only one half would make it jump on the next frame.
void MoverComSlide::AplicarPosicao() {
  ultimaPosicao = objeto->Position();
  ZerarSlides();
}

void MoverComSlide::ResetarPosicao() {
  objeto->SetPosition(posicaoInicial);
  AplicarPosicao();
}

void ChassisScaler::Stretch(Object& part, Axis axis, float least, float most) const {
  Vec3 scale = object().LocalScale();
  scale[axis] = Lerp(least, most, slider->value);
  part.SetLocalScale(scale);
}

void ChassisScaler::Lift(const Ref<Object>& part, float base, float amount) const {
  if (!part) return;
  Vec3 position = part->LocalPosition();
  // With base 0.2, amount 0.1 and the slider at 0.5 the height is 0.25.
  position.y = Lerp(base, base + amount, slider->value);
  part->SetLocalPosition(position);
}

void ChassisScaler::Mudar2() {
  Stretch(*ChassisAumenta, kY, Min2, Max2);
  Lift(ObjetoMover, valor, QuantidadeMoverY);
}

void EscalaChassis::OnFirstFrame() {
  // Must be read before Mudar2 lifts the part, or the lift would be counted in the base.
  valor = ObjetoMover->LocalPosition().y;
  Mudar2();
}

void Escala::OnFirstFrame() {
  // The bases come from settings, so the result does not depend on where the parts stand at the
  // start.
  valor = valorIni;
  ValorEixo = valorIniEixo;
  ValorRotate = rotateIniEixo;
  Mudar();
  Mudar2();
}

void Escala::Mudar() { Stretch(*Lameiro, kY, MinLameiro, MaxLameiro); }

void Escala::Mudar2() {
  ChassisScaler::Mudar2();
  Stretch(*ObjAumenta, kZ, MinObj, MaxObj);
  Stretch(*EixoAumenta, kY, MinChassis, MaxChassis);
  Lift(EixoMover, ValorEixo, QuantidadeMoverEixo);
  if (!EixoRotate) return;
  Vec3 angles = EixoRotate->LocalEuler();
  angles.x = Lerp(ValorRotate, ValorRotate + QuantidadeRotacionarEixo, slider->value);
  EixoRotate->SetLocalEuler(angles);
}

// Replaces the whole position, so x and z become 0.
void DeslizarVidro::OnFrame() { Target->SetPosition(kUp * object().Require<Slider>().value); }

}  // namespace boleia
