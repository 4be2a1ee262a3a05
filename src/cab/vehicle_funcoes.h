// The game's layer on the player's truck: the readouts, the cab's switches and panels, the tow and
// the emergency fuel. Beside the vehicle controller.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cab/camera_switches.h"
#include "cab/hud_sets.h"

namespace boleia {

class AdManager;
class Animator;
class AudioSource;
class Button;
class Image;
class Light;
class Text;
class Texture;
class Weather;
class ZorvVehicleController;
struct Material;

// Its `cameras` are the vehicle's views, in the vehicle's order.
class Vehicle_Funcoes : public CameraCycle {
 public:
  static constexpr float kTowPrice = 1500;  // reais
  static constexpr float kTowHeading = 90;  // degrees, whatever the garage

  HudSets hud;
  Ref<Weather> weather;

  // Readouts. 100 litres read as a full tank.
  Ref<Text> TextoVelocidade, TextoVelocidade2, TextoMarchas;
  std::vector<Ref<Text>> Velocidade_Radar, TextoFuel;
  std::vector<Ref<Image>> Barra_Combustível;
  Ref<Text> txt;  // counts the seconds up to 29

  // The tow and the empty tank.
  Ref<AdManager> ManagerAds;
  Ref<Object> Caminhão;
  std::vector<Ref<Object>> Carreta;
  Vec3 Garagem;
  float TempoCarregamento = 0;  // s
  Ref<Object> TelaGuincho, TelaGuinchoCarregamento, CombustivelEmergencial;
  Ref<Object> dryTankHelp;  // shown for as long as the tank is dry, since the offer runs out

  // The cab.
  Ref<AudioSource> SomFreio, SomMarcha, SomCliqueMouse, SomLimpadores;
  Ref<Animator> ObjLimpadores;
  Ref<Object> VidroSecoLimpador;  // shown while the wipers are off
  Ref<Object> InteriorAgua;       // shown while under way
  Ref<Light> LuzInterna;
  Ref<Object> CanvasTempo, TelaRetrovisor, TelaCamInt;
  std::shared_ptr<Material> SkinTruck;
  std::vector<std::shared_ptr<Material>> Roda;
  std::vector<std::shared_ptr<Texture>> RodaLimpa;  // one for each of Roda

  // Bound at the first frame.
  Ref<Button> Guincho, DesativaGuinho, Guinchar;
  Ref<Button> Saldo, Extrato, Emprestimo, Sair, VoltaExtrato, VoltaEmprestimo, VoltaSaldo;
  Ref<Button> DiaeNoite, Fecha, MSol, MChuva, MNoite, MNoiteChuva;
  Ref<Button> CamLivre, LogoVolta, OcultaSetas, AtivaSetas, Oculta, Ativa;
  Ref<Button> Limpadores, BLuzInterna, AjusteRetrovisor, FechaRetrovisor;

  // Charges whatever the balance.
  void GuincharVeiculo();
  // Tows whether or not there is an advert to show.
  void GuincharVeiculoGRATIS();
  void Premio();
  // Leaves ten litres in the tank, however many it had.
  void AbasteceEmergencia();
  void CarretaEngatada();
  void SomClique();
  void LigaLimpador();
  void LigaLuzInt();

  void AtivaGuincho() { TelaGuincho->SetActive(true); }
  void DesativaGuincho() { TelaGuincho->SetActive(false); }
  void AbreTempo() { CanvasTempo->SetActive(true); }
  void FechaTempo() { CanvasTempo->SetActive(false); }
  void AbreAjusteRetrovisor() { TelaRetrovisor->SetActive(true); }
  void FechaAjusteRetrovisor() { TelaRetrovisor->SetActive(false); }
  void AbreAjusteCamera() { TelaCamInt->SetActive(true); }
  void FechaAjusteCamera() { TelaCamInt->SetActive(false); }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void BindButtons();
  void WatchFuel();
  void WriteReadouts();
  void FollowDriver();
  void ReadKeys();
  void Tow();
  void OnCameraShown() override;
  Routine Carregar(float seconds);
  Routine ExibirGasolinaEmergencia();

  // A readout's figure, formatted again only when it changes.
  class Figure {
   public:
    template <class Format>
    const std::string& Shown(int64_t value, Format&& format) {
      if (!text_ || value != value_) text_ = format(value_ = value);
      return *text_;
    }

   private:
    int64_t value_ = 0;
    std::optional<std::string> text_;
  };

  Ref<ZorvVehicleController> Controlador;
  Figure seconds_, fuel_, gear_, speed_, speedLine_;
  bool Avisar = false;         // the offer has been made since the tank ran dry
  bool EstadoLimpador = true;  // the wipers are off
  bool EstadoLuz = false;
  bool seated_ = true;
};

}  // namespace boleia
