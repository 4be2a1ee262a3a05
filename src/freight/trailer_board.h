// The semi-trailer board: a job is a parked trailer to hitch, and the board itself pays for it.
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "freight/job_board.h"

namespace boleia {

class AdManager;
class Button;
class ExemploGPS;
class Text;
class ZorvSceneController;

class FretesCarreta : public JobBoard {
 public:
  enum Pay { kNormal, kDoubled };
  using PayPair = std::array<Ref<Button>, 2>;  // by Pay

  struct Destination {
    Ref<ExemploGPS> request;
    Ref<Object> marker;
    Ref<OffCanvas> zone;
    Ref<Object> canvas;
    std::vector<PayPair> switchedPairs;  // a pair that is always shown is not among them
    std::array<float, 2> amounts{};      // reais, by Pay
    std::array<std::string, 2> texts;
  };

  struct Route {
    std::string acceptHandler;
    std::array<std::string, 2> deliverHandlers;  // by Pay
    Ref<Button> accept;
    Ref<Object> board, parked;
    std::vector<Ref<Object>> cargo, alsoUnloaded;
    size_t destination = 0;
    PayPair pay;
  };

  std::vector<Destination> destinations;
  std::vector<Route> routes;
  std::vector<Ref<Object>> hitchedTrailers;

  Ref<AdManager> ManagerAds;
  Ref<ZorvSceneController> MainControl;
  // Of the unloaded truck.
  float SpeedEngVehFimFrete = 0, EngineVehFimFrete = 0;
  int MassVehZorvFimFrete = 0;
  float MassVehFimFrete = 0;
  float Sensibilidade = 0, SensibilidadeSetas = 0;

  Ref<Object> AvisoCarreta;
  Ref<AudioSource> SomAvisoCarga;
  Ref<Text> ValorFrete, QtdViagens;

  // By the route's place in `routes`.
  void Aceita(size_t index);
  void Termina(size_t index, Pay pay);
  void Premio();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Unload(const Route& route);
};

// Puts the truck at a company's loading spot, ready to pull.
class Adapt_Truck : public Component {
 public:
  struct Spot {
    std::string handler;
    float yaw = 0;  // degrees
    Vec3 position{0};
  };

  Ref<Object> Caminhao, Carregamento;
  Ref<ZorvVehicleController> Controlador;
  Ref<ZorvSceneController> ControladorScena;
  int PesoVeiculo = 0;
  float TempoCarregamento = 0;  // s
  // A scene fills the positions, and may add spots.
  std::vector<Spot> spots{
      {"SpawnDistribuidora", 180},  {"SpawnMarimba", 180},   {"SpawnFazendaQuintavo", 204},
      {"SpawnEmpresaQuintavo", 73}, {"SpawnRapidex", -90},   {"SpawnAssai", 0},
      {"SpawnFazenda", 0},          {"SpawnMadeireira", 90}, {"SpawnVbkExpress", 180}};

  Spot& SpotOf(const std::string& handler);
  void Spawn(const std::string& handler);
  Routine EsperarTempo(float tempo);
};

// On a company's prompt. Opens its offers for a driver who pulls up there, and puts them away for
// one who drives on.
class OffersOnArrival : public Component {
 public:
  Ref<JobBoard> board;
  Ref<Object> offers;

  void OnEnable() override;
  void OnFrame() override;

 private:
  bool arriving_ = false;
};

}  // namespace boleia
