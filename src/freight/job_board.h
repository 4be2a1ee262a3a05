// What every freight board has in common. There is no job object: a job is the set of scene objects
// that accepting it switched on, and delivering it switches them back.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace boleia {

class AudioSource;
class OffCanvas;
class Renderer;
class RigidBody;
class ZorvVehicleController;

// What a load changes in a truck.
struct TruckLoad {
  float speedEngineTorque = 0;
  float engineTorque = 0;
  int vehicleMass = 0;  // scales the controller's forces
  float bodyMass = 0;   // kg
};

class JobBoard : public Component {
 public:
  Ref<ZorvVehicleController> Caminhão;
  Ref<RigidBody> CaminhaoFisica;
  Ref<Renderer> LameiroPQN, LameiroGDE;  // mud flaps, worn during a job
  int ViagensRealizadas = 0;             // the stored count, as last read or written

  float TempoCarregamento = 0, TempoTransferencia = 0;  // s
  Ref<Object> AguardarCarregamento, TransferenciaRealizada;
  Ref<AudioSource> Notificacao;
  Ref<AudioSource> SomCaminhão;  // heard while loading; may be left empty

  std::vector<Ref<OffCanvas>> companyZones;
  std::vector<Ref<Object>> companyMarkers;
  std::vector<Ref<OffCanvas>> workshopZones;
  std::vector<Ref<Object>> workshopIcons;
  std::vector<Ref<Object>> gpsMenu;    // hidden from loading to delivery, to keep the job's route
  std::vector<Ref<Object>> payPopups;  // hidden with the transfer notice

  // The loading wait and the transfer notice.
  Routine EsperarTempo(float tempo);
  Routine TransferenciaTempo(float tempo);

  void OnFirstFrame() override;

 protected:
  void BeginJob();
  // Counts the delivery and opens the companies again.
  void EndJob();
  void OpenCompanies(bool open);
  void OpenWorkshops(bool open);
  void MuteEngine(bool muted);
  void Apply(const TruckLoad& load);

 private:
  void WearMudFlaps(bool worn);
};

}  // namespace boleia
