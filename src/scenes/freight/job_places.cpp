/*
 * Builds the pieces a freight board is made of: companies that show offers, destinations that
 * collect pay, and the cards and buttons in them. An offer needs both its places first, since it
 * is a card on the company's board and takes its goal on the job line from the destination's
 * caption and marker. The places hold references to the map's sites and to objects in the scene,
 * so those have to outlive them.
 */
#include "scenes/freight/job_places.h"

#include "art/kit/mesh_builder.h"
#include "engine/engine.h"
#include "engine/platform/currency.h"
#include "engine/render/mesh_renderer.h"
#include "freight/flourish.h"
#include "freight/job_board.h"
#include "freight/job_line.h"
#include "freight/standstill.h"
#include "map/map.h"
#include "scenes/navigation/navigation.h"
#include "scenes/zones/zones.h"

namespace boleia {
namespace {

constexpr float kSettle = 0.25f;  // s after a board opens before its offers take a tap
// A ring that a rigid truck fits in at any heading, and wide of where a driver stops on the way in.
constexpr float kRingRadius = 9;
const Badge kCompanyBadge{"package-variant", Theme::kAmber};
const Badge kDestinationBadge{"flag-checkered", Theme::kGreen};

// Markers of both kinds stand at the site's dock, where the zone is laid too, so the map icon
// points at the spot where the prompt comes up.
Object& AddMarker(const JobScreen& screen, std::string name, const Site& site, const Badge& badge) {
  const Pose dock = site.Dock();
  Object& marker = screen.prompts.scene().Add(std::move(name), dock.position, dock.rotation);
  AddMapIcon(screen.gps, marker, badge);
  return marker;
}

// Seen over roofs and trees from far off. It begins above the zone's own badge.
void AddBeam(Object& marker, Color color) {
  // Three rings, widening from 0.4 at the foot to 3.5 at the top. Only the ring at 14 has any
  // alpha, 0.6, so the light fades to nothing towards both ends. The exact comparison works only
  // while Lathe passes heights through unchanged.
  constexpr float kFoot = 8, kBrightest = 14, kTop = 110;
  MeshBuilder m;
  m.Lathe({{0.4f, kFoot}, {1.4f, kBrightest}, {3.5f, kTop}}, 8);
  m.Edit([&](Vertex& v) { v.color = color.WithAlpha(v.position.y == kBrightest ? 0.6f : 0); });
  const Material light{.shader = Shader::UnlitTransparent, .fogScale = 0.2f};
  marker.AddChild("Beam").Add<MeshRenderer>(MakeMesh(m.Take()), MakeMaterial(light)).castShadows =
      false;
}

// Measured along the lanes, from the one nearest the company's stop to the one nearest the
// destination's. Two sites with no road between them throw here, rather than leave an offer that
// can't be driven.
float RoadDistance(const Map& map, const Site& from, const Site& to) {
  const auto route = map.lanes.Route(map.lanes.Nearest(from.stop), map.lanes.Nearest(to.stop));
  if (!route) throw SceneError("no road leads from " + from.id + " to " + to.id);
  return route->length;
}

void AddDetail(Object& card, const std::string& name, std::string icon, std::string text,
               float top) {
  // The icon is 20 high beside a label of 24, so 2 further down centres it on the text.
  AddIcon(card, "Icon", std::move(icon), At(Corner::TopLeft, {112, top + 2}, Vec2(20)),
          Theme::kMuted);
  AddLabel(card, name, std::move(text), At(Corner::TopLeft, {138, top}, {400, 24}),
           LabelStyle::Note)
      .size = 19;
}

}  // namespace

CompanyPlace AddCompany(const JobScreen& screen, const Site& site, const CompanyNames& names) {
  Object& prompt = AddGroup(screen.prompts, names.prompt);
  // A braced list is evaluated from top to bottom, so the zone exists before the button and the
  // board are made.
  const CompanyPlace place{
      site,
      AddPromptZone(prompt.scene(), names.zone, site.Dock(), prompt, kCompanyBadge, kRingRadius),
      AddPromptButton(prompt, names.openButton, "Ver fretes", "clipboard-text"),
      AddDialog(screen.boards, names.board, site.caption, {780, 0}, "truck-delivery"),
      AddMarker(screen, names.marker, site, kCompanyBadge)};
  place.board.root.Add<Standstill>().truck = screen.board.CaminhaoFisica;
  screen.board.companyZones.push_back(place.zone);
  screen.board.companyMarkers.push_back(place.marker);
  // The same three parts as the goal that an offer sets, with the first text empty because no
  // cargo or pay is settled yet.
  screen.line.companies.push_back({"", site.caption, place.marker});
  ListCompany(screen.prompts.scene(), site);
  return place;
}

DestinationPlace AddDestination(const JobScreen& screen, const Site& site,
                                const DestinationNames& names) {
  Scene& scene = screen.prompts.scene();
  // A pump's own prompt takes the first row.
  Anchoring at = PromptPlace(site.kind == SiteKind::FuelStation ? 1 : 0);
  // Moves the pivot to 0 without moving the box: with offset 100, height 60 and pivot 0.5, the
  // offset becomes 70. That edge then stays put while the column changes its height to fit the
  // buttons shown.
  at.offset.y -= at.size.y * std::exchange(at.pivot.y, 0);
  at.size.x = 360;
  Object& canvas = AddColumn(screen.prompts, names.canvas, at);
  canvas.Require<UiLayout>().fitsContent = true;

  const DestinationPlace place{
      site, AddRouteRequest(screen.gps, scene.Add(names.request, site.Dock().position)),
      AddMarker(screen, names.marker, site, kDestinationBadge),
      AddPromptZone(scene, names.zone, site.Dock(), canvas, kDestinationBadge, kRingRadius),
      canvas};
  AddBeam(place.marker, kDestinationBadge.color);
  // The beam is the marker's child and goes out with it. The zone is off as well, so that passing
  // by without a job brings up no pay prompt.
  place.marker.SetActive(false);
  place.zone.SetEnabled(false);
  return place;
}

Button& AddOffer(const JobScreen& screen, const CompanyPlace& from, const DestinationPlace& to,
                 const Offer& offer) {
  const Map& map = screen.board.engine().Shared<Map>();
  // Written once for both the card and the job line, so the two show the same amount.
  const std::string pay = FormatReais(offer.reais);
  Object& card = AddGroup(from.board.body, offer.button, Tall(112));
  AddFace(card, ButtonStyle::Secondary).color = Color::Hex(0x273142);

  Image& tile = AddImage(card, "Tile", At(Corner::Left, {14, 0}, Vec2(84)), Theme::kWell, 12);
  AddIcon(tile.object(), "Icon", offer.icon, Stretched(15), Theme::kAmber);
  AddLabel(card, "Label", offer.cargo, At(Corner::TopLeft, {112, 11}, {426, 34}),
           LabelStyle::Heading);
  AddDetail(card, "Destino", "map-marker", to.site.caption, 48);
  AddDetail(card, "Distancia", "road-variant",
            FormatDistance(RoadDistance(map, from.site, to.site)), 75);

  Text& amount = AddLabel(card, "Valor", pay, At(Corner::TopRight, {16, 11}, {164, 40}),
                          LabelStyle::Title, Corner::Centre);
  amount.size = 32;
  amount.color = Theme::kGreen;
  // Looks like a button but has none of its own: the Button below sits on the card, so a tap
  // anywhere on the card accepts.
  Object& accept = AddGroup(card, "Aceitar", At(Corner::BottomRight, {16, 14}, {164, 42}));
  AddFace(accept, ButtonStyle::Primary, 12);
  Text& caption = AddLabel(accept, "Caption", "Aceitar", {}, LabelStyle::Heading, Corner::Centre);
  caption.size = 21;
  caption.color = Theme::kInk;

  // Goes on before the Flourish, whose function looks it up on the same card.
  Button& button = card.Add<Button>();
  // The board opens under the finger, so a second tap on its button would take this freight unseen.
  card.Add<Flourish>(kSettle,
                     [](Object& shown, float t) { shown.Require<Button>().interactable = t >= 1; });
  // The goal is put together now, as the offer itself may be gone by the time of the press.
  button.onClick.Add(Calls(screen.line, &JobLine::Follow,
                           JobLine::Goal{offer.cargo + " · " + pay, to.site.caption, to.marker}));
  return button;
}

// The button comes back with no handler, as a row in the destination's column. The caller binds it
// and decides when it is shown.
Button& AddPayButton(const DestinationPlace& place, std::string name, std::string caption,
                     std::string icon, ButtonStyle style) {
  Button& button = AddButton(place.canvas, std::move(name), std::move(caption), Tall(60), style,
                             std::move(icon));
  button.object().SetActive(false);
  return button;
}

}  // namespace boleia
