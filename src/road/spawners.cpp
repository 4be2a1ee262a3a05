/*
 * Places the player's truck from a list of starting places, or makes trucks from a template. The
 * buttons are wired on the first frame, and a click moves the truck and hides the screen. Driving
 * off hides that screen as well.
 */
#include "road/spawners.h"

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/ui/widget.h"

namespace boleia {

void SpawnInicial::OnFirstFrame() {
  const Place places[] = {
      {"SpawnGaragemm", Garagem, SpawnGaragem, RotateGarage},
      {"SpawnMarimbaa", Marimba, SpawnMarimba, 0},
      {"SpawnVilarejoQuintavos", VilarejoQuintavo, SpawnVilarejoQuintavo, -90},
      {"SpawnBomJesusdeSãoVicentee", BomJesusdeSãoVicente, SpawnBomJesusdeSaoVicente, 90},
      {"SpawnFazendaeMadeireiraa", FazendaeMadeireira, SpawnFazendaeMadeireira, 175.2f,
       Dirty::TruckAndTrailers},
      {"SpawnNovaAlvoradaa", NovaAlvorada, SpawnNovaAlvorada, 0},
      {"SpawnJoseMeninoo", JoseMenino, SpawnJoseMenino, -50.3f},
      {"SpawnItororoo", Itororo, SpawnItororo, 134.1f, Dirty::Truck},
      {"SpawnSertaozinhoo", Sertaozinho, SpawnSertaozinho, -90},
  };
  for (const Place& place : places) {
    // A missing button stops the setup with an error that names the place, rather than leaving a
    // choice that does nothing.
    if (!place.button) throw SceneError(std::string(place.handler) + " has no button");
    // The place is captured by value, since the table is gone by the time of a click.
    place.button->onClick.Add([self = Ref(*this), place] { self->StartAt(place); });
  }
}

void SpawnInicial::StartAt(const Place& place) {
  // Places that are not dirty leave the wheels' textures as they are.
  if (place.dirty != Dirty::Nothing && Roda) Roda->texture = RodaSuja;
  if (place.dirty == Dirty::TruckAndTrailers) {
    if (RodaCarreta) RodaCarreta->texture = RodaSujaCarreta;
    if (RodaCarreta2) RodaCarreta2->texture = RodaSujaCarreta2;
  }
  Caminhao->SetPose({place.position, Euler(0, place.heading, 0)});
  TelaSpawn->SetActive(false);
}

// Taken anew at each showing, so the distance counts from where the truck stands then.
void CloseOnDeparture::OnEnable() { start_ = truck->Position(); }

void CloseOnDeparture::OnFrame() {
  constexpr float kDeparted = 0.5f;  // m
  if (Distance(Flat(truck->Position()), Flat(start_)) > kDeparted) object().SetActive(false);
}

void Instanciador::OnFirstFrame() {
  engine().scene.Instantiate(
      Caminhao, Pose{PosicaoParaInstanciar, Euler(RotacaoEmX, RotacaoEmY, RotacaoEmZ)});
}

void Spawn::Instanciar() {
  Scene& scene = engine().scene;
  // Without the marker in the scene, the request does nothing.
  if (Object* marker = scene.Find(kMarker)) {
    scene.Instantiate(Caminhao, marker->WorldPose()).SetParent(marker);
  }
}

}  // namespace boleia
