// Setting the driver's seat and door mirrors, and drawing those mirrors thriftily.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

class Button;
class Camera;
class UiRect;

// Draws a mirror's disabled camera, but only while the player is near and looks its way.
class RetrovisorVehicle : public Component {
 public:
  int valorMotorista = 0, valorCarona = 0;  // frames skipped on each side; -1 never draws
  bool carona = false;                      // this is the passenger's side
  Ref<Camera> cam;
  Ref<Object> cameraPlayer;
  float anguloAtual = 0, anguloLimite = 0;  // degrees off the player's line of sight

  void OnFirstFrame() override { pularFrames = carona ? valorCarona : valorMotorista; }
  void OnFrame() override;

 private:
  int pularFrames = 0, contadorFrames = 0;
};

// Each move and turn is one frame's worth: call it in every frame that its button is held.
class Trunel_Regulagem : public Component {
 public:
  Ref<Object> EspelhoEsquerdo, EspelhoDireito, CameraMotorista;
  Ref<Object> InterfaceReguladoraDeEspelhos, InterfaceRegulagemDeBanco;
  Ref<Button> AtivaRegulagemEspelhos, AtivaRegulagemBanco;  // these lose their other listeners
  bool RegularEspelhosBool = false, RegularBanco = false;   // which controls are shown
  bool RegularEspelhoEsquerdo = false, RegularEspelhoDireito = false;
  float VelocidadeRotação = 150;             // degrees a second
  float SensibilidadeRegulagemCamera = 100;  // m/s

  void RegularEspelhos() { RegularEspelhosBool = !RegularEspelhosBool; }
  void DefineRegularBanco() { RegularBanco = !RegularBanco; }
  void VoidSelecionarEspelhoEsquerdo() { SelectMirror(true); }
  void VoidSelecionarEspelhoDireito() { SelectMirror(false); }

  void BancoFoward() { MoveSeat(kForward); }
  void BancoBk() { MoveSeat(-kForward); }
  void BancoUP() { MoveSeat(kUp); }
  void BancoDN() { MoveSeat(-kUp); }
  void BancoLF() { MoveSeat(-kRight); }
  void BancoRG() { MoveSeat(kRight); }
  // Named after the axis turned about: the view goes right, left, down and up.
  void BancoRotateUP() { Turn(*CameraMotorista, kUp); }
  void BancoRotateDN() { Turn(*CameraMotorista, -kUp); }
  void BancoRotateRG() { Turn(*CameraMotorista, kRight); }
  void BancoRotateLF() { Turn(*CameraMotorista, -kRight); }

  void RegularRetrovisorUP() { TurnMirrors(-kRight); }
  void RegularRetrovisorDN() { TurnMirrors(kRight); }
  void RegularRetrovisorLeft() { TurnMirrors(-kUp); }
  void RegularRetrovisorRight() { TurnMirrors(kUp); }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SelectMirror(bool left);
  void MoveSeat(Vec3 direction);
  void Turn(Object& part, Vec3 axis);
  void TurnMirrors(Vec3 axis);
};

class RegCamInt : public Component {
 public:
  Ref<Camera> CameraIntt;
  Ref<Object> CameraInt, MaoVolante;
  Vec3 PosCam;  // CameraInt's local position at home
  Ref<Button> DesativaRegulagem;
  Ref<UiRect> Botao;
  Vec3 Position;  // where MudaPosBotao puts it

  void VoltaPosOriginal();
  void MudaPosBotao();

  void OnFirstFrame() override;
};

}  // namespace boleia
