/*
 * Builds the parts of the screen that a job uses wherever it leads, and hands the board what it
 * needs to switch them. AddJobScreen reads the times first, then makes the sounds and notices that
 * last that long, and returns the references from which places and offers are built later. The
 * notices move by Flourish functions, which get a t that runs from 0 to 1 over the given seconds.
 * Notices, flaps and sounds belong to the scene's objects; the board only refers to them.
 */
#include "scenes/freight/job_screen.h"

#include "art/freight/job_sounds.h"
#include "art/freight/mud_flaps.h"
#include "art/kit/noise.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "freight/flourish.h"
#include "freight/job_board.h"
#include "freight/job_line.h"
#include "gps/gps.h"
#include "scenes/ui/kit.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr int kBoardOrder = 5;  // over the driving screen
// Shared by the job line, the cards of the notices and the coins, so that a notice comes up where
// the job line is.
constexpr float kTop = 76, kWidth = 420;

// Past 1 and back, as something that lands does.
float Overshoot(float t) { return 1 + (2.7f * (t - 1) + 1.7f) * (t - 1) * (t - 1); }

// The name is relied on: AddPayText finds the payment notice's card by "Card".
Object& AddCard(Object& parent, float height, Color accent) {
  Image& card = AddImage(parent, "Card", At(Corner::Top, {0, kTop}, {kWidth, height}),
                         Theme::kPanel.WithAlpha(0.92f), 20);
  card.outline = 2;
  card.outlineColor = accent;
  return card.object();
}

JobLine& AddJobLine(Object& canvas, JobBoard& board, GPS& gps) {
  // The component sits on the canvas, not on the panel that it is given, so hiding the panel
  // doesn't switch off the line itself.
  auto& line = canvas.Add<JobLine>();
  Object& panel = AddGroup(canvas, "FreteAtual", At(Corner::Top, {0, kTop}, {kWidth, 58}));
  AddFace(panel, ButtonStyle::Glass, 29).color = Theme::kPanel.WithAlpha(0.88f);
  panel.Add<Button>().onClick.Add(Calls(line, &JobLine::ShowRoute));
  Image& disc = AddDisc(panel, "Disc", At(Corner::Left, {7, 0}, Vec2(44)), Theme::kAmber);
  line.board = board;
  line.gps = gps;
  line.panel = panel;
  // A bold arrow: the notched one reads both ways at this size.
  line.arrow = AddIcon(disc.object(), "Arrow", "arrow-up-bold", Stretched(8), Theme::kInk).object();
  // The texts start empty and are the line's to fill. Title and place overlap a little in the
  // 58-high panel: one spans 5 to 26, the other 24 to 53.
  line.title = AddLabel(panel, "FreteCarga", "", Inset(62, 5, 104, 32), LabelStyle::Value);
  line.title->size = 16;
  line.place = AddLabel(panel, "FreteDestino", "", Inset(62, 24, 104, 5), LabelStyle::Heading);
  line.place->size = 21;
  line.distance = AddLabel(panel, "FreteDistancia", "", At(Corner::Right, {20, 0}, {80, 30}),
                           LabelStyle::Heading, Corner::Right);
  line.distance->size = 22;
  return line;
}

// The picture comes back from black, which hides the truck's jump to the loading bay.
Object& AddLoadingNotice(Object& canvas, float seconds) {
  Object& notice = AddGroup(canvas, "AguardarCarregamento");
  notice.SetActive(false);
  // Fully black for the first quarter of the 0.9 s, about 0.23 s, then clear by the end.
  AddImage(notice, "Fade", {}, kBlack).object().Add<Flourish>(0.9f, [](Object& fade, float t) {
    fade.Require<UiRect>().opacity = 1 - SmoothStep(0.25f, 1, t);
  });
  Object& card = AddCard(notice, 92, Theme::kAmber);
  AddIcon(card, "Icon", "package-variant", At(Corner::Left, {20, 0}, Vec2(52)), Theme::kAmber);
  AddLabel(card, "Carregando", "Carregando…", Inset(88, 12, 24, 44), LabelStyle::Heading);
  // Takes the whole loading time, so the bar is full just as the loading ends.
  AddProgressBar(card, "Progress", Inset(88, 58, 24, 22))
      .object()
      .Add<Flourish>(seconds, [](Object& bar, float t) { bar.Require<Image>().fillAmount = t; });
  return notice;
}

// They leap out from behind the card and fall.
void AddCoins(Object& notice) {
  constexpr int kCoins = 22;
  for (int i = 0; i < kCoins; ++i) {
    // The half keeps the spread even and makes the division a float one: coin 0 gets about -0.95
    // and coin 21 about 0.95. The noise depends on the index alone, so the burst is the same each
    // time.
    const float across = (i + 0.5f) / kCoins * 2 - 1, luck = CellNoise(i, 1);
    // One luck value sets both height and size, so the bigger coins are also the ones that fly
    // higher.
    const Vec3 launch(across * Lerp(380, 520, CellNoise(i, 2)), Lerp(150, 560, luck), 0);
    Image& coin = AddDisc(notice, "Coin", At(Corner::Top, {0, kTop + 50}, Vec2(Lerp(18, 30, luck))),
                          Color::Hex(0xFFD04A));
    coin.outline = 3;
    coin.outlineColor = Color::Hex(0xC98A12);
    coin.object().Add<Flourish>(1.7f, [=](Object& flying, float t) {
      // Sideways the coin slows to a stop, as t * (2 - t) levels off at 1. Upwards the fall wins:
      // a launch of 560 peaks near 115 at t = 0.41 and ends at 560 - 680 = -120.
      flying.SetLocalPosition(launch * Vec3(t * (2 - t), t, 0) - kUp * (680 * t * t));
      // The width swings between 0.2 and 1, which reads as a spinning coin and never reaches zero
      // or turns it inside out.
      flying.SetLocalScale({0.6f + 0.4f * std::cos(t * 22 + luck * 9), 1, 1});
      flying.Require<UiRect>().opacity = 1 - SmoothStep(0.7f, 1, t);
    });
  }
}

Object& AddTransferNotice(Object& canvas) {
  Object& notice = AddGroup(canvas, "TransferenciaRealizada");
  notice.SetActive(false);
  // Added before the card, which is why the coins come out from behind it.
  AddCoins(notice);
  Object& card = AddCard(notice, 128, Theme::kGreen);
  card.Add<Flourish>(0.35f, [](Object& popping, float t) {
    // Overshoot runs from 0 to 1 by way of about 1.1, so the scale goes from 0.5 past 1.05 and
    // settles at 1. Halving it keeps the Lerp factor under 1 even at the peak, so the bounce
    // doesn't depend on how Lerp treats larger values.
    popping.SetLocalScale(Vec3(Lerp(0.5f, 1.5f, Overshoot(t) / 2)));
  });
  Image& disc = AddDisc(card, "Disc", At(Corner::Left, {22, 0}, Vec2(76)), Theme::kGreen);
  AddIcon(disc.object(), "Icon", "check", Stretched(12));
  AddLabel(card, "Concluida", "Entrega concluída!", Inset(116, 10, 16, 88), LabelStyle::Heading)
      .size = 24;
  AddLabel(card, "Transferencia", "Transferência realizada", Inset(116, 94, 16, 10),
           LabelStyle::Note);
  return notice;
}

Renderer& AddFlaps(const Vehicle& truck, std::string name, MeshData mesh) {
  auto& flaps = truck.body.root->AddChild(std::move(name))
                    .Add<MeshRenderer>(MakeMesh(std::move(mesh)), MakeMaterial());
  // Only the renderer is off; the object stays active, so showing the flaps means enabling the
  // renderer.
  flaps.SetEnabled(false);
  return flaps;
}

}  // namespace

AudioSource& AddJobSound(Object& parent, std::string name, Clip clip) {
  auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
  source.clip = std::move(clip);
  source.spatialBlend = 0;
  return source;
}

JobScreen AddJobScreen(JobBoard& board, const Vehicle& truck) {
  Scene& scene = truck.root->scene();
  GPS& gps = *Ref(scene.Find<GPS>());
  const Data data = scene.engine().LoadData("freight.toml");
  // Read before anything else is built, because the loading sound and the progress bar are both
  // made to this length.
  board.TempoCarregamento = data["TempoCarregamento"].Within(0.1f, 5);
  board.TempoTransferencia = data["TempoTransferencia"].Within(0.1f, 30);

  board.Caminhão = truck.controller;
  board.CaminhaoFisica = truck.root->Require<RigidBody>();
  board.LameiroPQN = AddFlaps(truck, "LameiroPQN", FrontMudFlaps(*truck.body.model));
  board.LameiroGDE = AddFlaps(truck, "LameiroGDE", RearMudFlaps(*truck.body.model));
  board.SomCaminhão =
      AddJobSound(board.object(), "SomCaminhão", LoadingSound(board.TempoCarregamento));
  board.Notificacao = AddJobSound(board.object(), "Notificacao", PaymentSound());

  // The loading notice goes on the upper canvas, so its black covers the driving screen and the
  // prompts. The payment notice stays with the prompts.
  Object& prompts = AddCanvas(scene, "AvisosDeFrete");
  Object& boards = AddCanvas(scene, "QuadrosDeFrete", kBoardOrder);
  board.AguardarCarregamento = AddLoadingNotice(boards, board.TempoCarregamento);
  board.TransferenciaRealizada = AddTransferNotice(prompts);
  return {board, gps, AddJobLine(prompts, board, gps), prompts, boards};
}

Text& AddPayText(const JobScreen& screen, std::string name, std::string text) {
  // Needs the payment notice to be on the board already. The text takes 38 to 96 of the card's
  // 128, between the heading, which ends at 40, and the note, which starts at 94.
  Text& amount = AddLabel(*screen.board.TransferenciaRealizada->Find("Card"), std::move(name),
                          std::move(text), Inset(116, 38, 16, 32), LabelStyle::Title);
  amount.size = 46;
  amount.color = Theme::kGreen;
  return amount;
}

}  // namespace boleia
