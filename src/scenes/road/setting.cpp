/*
 * Helpers with which the road's builders place things. What never moves goes through `Stand` into
 * the batcher, to be built later in one go, while `Add` makes a live object at once and `Show`
 * gives it a mesh. The free functions fit colliders, sounds and movement to an object and return a
 * reference, so that calls can be chained.
 */
#include "scenes/road/setting.h"

#include "engine/render/light.h"
#include "road/ambient_zones.h"
#include "road/people.h"

namespace boleia::road {

void Setting::Stand(scenery::Model model, const Pose& pose) {
  batcher.Place(batcher.Keep(std::move(model)), scenery::Placement::Of(pose));
}

Object& Setting::Add(std::string name, const Pose& pose) const {
  return scene.Add(std::move(name), pose.position, pose.rotation);
}

Object& Setting::Show(Object& object, MeshData mesh, float reach) const {
  object.Add<MeshRenderer>(MakeMesh(std::move(mesh)), matt).SetDrawDistance(reach);
  return object;
}

Object& Setting::Notice(std::string name, std::string text, const Badge& badge, int row) const {
  constexpr float kBelowTheJobLine = 142;
  // Rows lie 54 apart and are 48 high, which leaves a gap of 6: row 1 starts at 196.
  Object& panel =
      AddPanel(canvas, std::move(name),
               At(Corner::Top, {0, kBelowTheJobLine + 54 * row}, {440, 48}), PanelStyle::Solid);
  AddIcon(panel, "Icon", badge.icon, At(Corner::Left, {14, 0}, {30, 30}), badge.color);
  AddLabel(panel, panel.name + "Texto", std::move(text), Inset(54, 0, 14, 0), LabelStyle::Hud,
           Corner::Centre);
  panel.SetActive(false);
  return panel;
}

void Setting::AddLamp(const Pose& pose, float height, float range) const {
  Light& light = night.AddChild("Luz", pose.position + kUp * height).Add<Light>();
  light.color = Color::Hex(0x8C7F66);
  light.range = range;
  // The lamp starts dark and inactive, and `LuzesMapa` is handed it below. Its parent `night` must
  // be active too for it to show.
  light.intensity = 0;
  light.object().SetActive(false);
  AddTrigger(Add("LuzesMapa", pose), {150, 30, 150}, kUp * -15.0f).Add<LuzesMapa>().Luz = light;
}

BoxCollider& AddSolid(Object& object, Vec3 size, Vec3 foot) {
  // The collider takes its middle, so a box 2 m high on the ground is centred 1 m up.
  return object.Add<BoxCollider>(size, foot + kUp * (size.y / 2));
}

Object& AddTrigger(Object& object, Vec3 size, Vec3 foot) {
  AddSolid(object, size, foot).SetTrigger(true);
  return object;
}

AudioSource& AddSound(Object& object, Clip clip, float radius) {
  AudioSource& source = object.Add<AudioSource>();
  source.clip = std::move(clip);
  source.spatialBlend = radius > 0 ? 1 : 0;
  // With a radius of 0 it is `spatialBlend` that ends the fading; the distance never drops below
  // 1.
  source.minDistance = std::max(radius, 1.0f);
  return source;
}

AudioSource& AddLoop(Object& object, Clip clip, float radius) {
  AudioSource& source = AddSound(object, std::move(clip), radius);
  source.loop = source.playOnEnable = true;
  return source;
}

Component& SendTowards(Object& object, Object& point, float speed) {
  Passageiro& mover = object.Add<Passageiro>();
  mover.locais = {point};
  mover.velocidade = speed;
  mover.reiniciarSequencia = true;
  return mover;
}

}  // namespace boleia::road
