// The screen that asks where to begin, with a photograph of each place.
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/still_screen.h"
#include "engine/render/texture.h"
#include "road/spawners.h"
#include "scenes/navigation/pieces.h"
#include "scenes/ui/forms.h"
#include "scenes/vehicles/wheel_looks.h"

namespace boleia::navigation {
namespace {

// Above the GPS menu and the large map, whose canvas has 5.
constexpr int kOverTheMenus = 10;
constexpr Size kPhoto{560, 250};
constexpr float kCaptionHeight = 54;

// The member pointers say which fields of SpawnInicial a card fills, so one loop can serve all the
// cards. The name is that of the card's object; the caption shows the start's own name.
struct Card {
  const char* start;  // of the map
  const char* name;
  const char* blurb;
  Ref<Button> SpawnInicial::*button;
  Vec3 SpawnInicial::*position;
};

using S = SpawnInicial;
// clang-format off
constexpr Card kCards[] = {
  {"Garagem", "Garagem", "Sua base, perto da oficina", &S::Garagem, &S::SpawnGaragem},
  {"Marimba", "Marimba", "Polo industrial", &S::Marimba, &S::SpawnMarimba},
  {"NovaAlvorada", "NovaAlvorada", "A cidade grande", &S::NovaAlvorada, &S::SpawnNovaAlvorada},
  {"JoseMenino", "JoseMenino", "À beira-mar", &S::JoseMenino, &S::SpawnJoseMenino},
  {"BomJesus", "BomJesusdeSãoVicente", "Cidade colonial", &S::BomJesusdeSãoVicente, &S::SpawnBomJesusdeSaoVicente},
  {"VilarejoQuintavo", "VilarejoQuintavo", "Sossego entre as fazendas", &S::VilarejoQuintavo, &S::SpawnVilarejoQuintavo},
  {"FazendaeMadeireira", "FazendaeMadeireira", "Estradas de terra na serra", &S::FazendaeMadeireira, &S::SpawnFazendaeMadeireira},
  {"Itororo", "Itororo", "Povoado ribeirinho", &S::Itororo, &S::SpawnItororo},
  {"Sertaozinho", "Sertaozinho", "No calor do sertão", &S::Sertaozinho, &S::SpawnSertaozinho},
};
// clang-format on

// From above a town's square, or from across the road at a site.
Pose Viewpoint(const Map& map, const Start& start) {
  // A start has the id of a town or else of a site. Towns are tried first, so the id is looked up
  // among the sites only when no town has it.
  const auto town = std::ranges::find(map.towns, start.id, &Town::id);
  const Pose subject =
      town != map.towns.end() ? town->square.pose : map.FindSite(start.id).lot.pose;
  // The offset is in the subject's own axes, so each place is seen from the same side whichever
  // way it faces: 24 m up and about 76 m away over the ground.
  const Vec3 eye = subject * Vec3(38, 24, 66);
  // Aims 7 m above the subject's ground rather than at it. From 24 m up, that is a view about 13
  // degrees downwards on level ground.
  return {eye, LookRotation(subject.position + kUp * 7.0f - eye)};
}

// Nothing opens the screen again once it closes, so its photographs go with it.
class ForgetPhotos : public Component {
 public:
  std::vector<Ref<Camera>> cameras;
  std::vector<Ref<Image>> photos;

  void OnDisable() override {
    if (object().ActiveSelf()) return;  // hidden with what holds it, not closed
    // The camera and the picture on the card share one texture, so both must let go of it before
    // its memory is freed.
    for (const Ref<Camera>& camera : cameras) {
      // The references are checked because the camera or the picture may already be gone when the
      // scene is taken down.
      if (camera) camera->target.reset();
    }
    for (const Ref<Image>& photo : photos) {
      if (photo) photo->texture.reset();
    }
  }
};

// Taken once, with the first frame that is drawn.
Camera& Photograph(Object& studio, const Pose& from) {
  Camera& camera = studio.AddChild("Photo", from.position, from.rotation).Add<Camera>();
  camera.fieldOfView = 36;
  camera.nearClip = 5;
  camera.target = std::make_shared<RenderTexture>(kPhoto);
  // Switched off so that it does not draw with each frame; the call to Render asks for the single
  // picture.
  camera.SetEnabled(false);
  camera.Render();
  return camera;
}

Button& AddCard(Object& grid, const Card& card, const Start& start, ForgetPhotos& forget,
                Camera& camera) {
  Object& face = AddGroup(grid, card.name);
  AddFace(face, ButtonStyle::Secondary);
  // Leaves the lowest 54 units to the caption, whose column takes 54 - 8 = 46 of them.
  Image& photo = AddImage(face, "Photo", Inset(4, 4, 4, kCaptionHeight), kWhite, 11);
  photo.texture = camera.target;
  // Registers both holders of the texture, without which closing the screen would not free it.
  forget.cameras.emplace_back(camera);
  forget.photos.emplace_back(photo);
  Object& caption = AddColumn(face, "Caption", Along(Corner::Bottom, kCaptionHeight - 8, 5), 0);
  AddLabel(caption, "Label", start.name, {}, LabelStyle::Heading, Corner::Centre).size = 20;
  AddLabel(caption, "Blurb", card.blurb, Tall(20), LabelStyle::Note, Corner::Centre).size = 15;
  return face.Add<Button>();
}

}  // namespace

void AddStartScreen(Scene& scene, const Map& map, const Vehicle& truck) {
  Object& canvas = AddCanvas(scene, "CanvasSpawn", kOverTheMenus);
  const Dialog dialog = AddDialog(canvas, "TelaSpawn", "Onde começar?", {920, 680}, "map-marker");
  // A dialog is made hidden, but this one must be up when the scene begins.
  dialog.root.SetActive(true);
  CloseOnDeparture& closer = dialog.root.Add<CloseOnDeparture>();
  // On the dialog's root, since it is the hiding of that object that tells it to drop the
  // photographs.
  ForgetPhotos& forget = dialog.root.Add<ForgetPhotos>();
  dialog.root.Add<StillScreen>();
  closer.truck = truck.root;

  // On the canvas, so that it stays active when the dialog below it is hidden.
  SpawnInicial& spawn = canvas.Add<SpawnInicial>();
  spawn.Caminhao = truck.root;
  spawn.TelaSpawn = dialog.root;
  const WheelLooks& looks = scene.engine().Shared<WheelLooks>();
  // The first wheel gives the clean look of the truck, so the truck must have at least one wheel.
  spawn.Roda = truck.body.wheels.front()->Require<Renderer>().material;
  spawn.RodaCarreta = spawn.RodaCarreta2 = looks.trailers;
  spawn.RodaSuja = spawn.RodaSujaCarreta = spawn.RodaSujaCarreta2 = looks.muddy;
  spawn.RotateGarage = YawOf(map.FindStart("Garagem").pose.rotation * kForward);

  Object& grid = AddGrid(dialog.body, "Lugares", {}, 3);
  Object& studio = scene.Add("StartPhotos");
  for (const Card& card : kCards) {
    const Start& start = map.FindStart(card.start);
    // Written through the card's member pointers: the card of Marimba fills SpawnMarimba and,
    // below, the button Marimba.
    spawn.*card.position = start.pose.position;
    // The photograph is an argument, so the camera and its texture exist before the card that
    // shows them.
    spawn.*card.button =
        AddCard(grid, card, start, forget, Photograph(studio, Viewpoint(map, start)));
  }
}

}  // namespace boleia::navigation
