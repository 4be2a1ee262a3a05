/*
 * Builds one local advert on a canvas of its own and returns that canvas to the caller. A banner
 * is a thin strip, and the other formats share a full dialog. The buttons only run the caller's
 * actions, so closing an advert is up to `actions.close`.
 */
#include "scenes/economy/advert_panels.h"

#include "scenes/ui/forms.h"

namespace boleia {
namespace {

constexpr int kUnderTheGame = -1;
constexpr int kOverTheGame = 900;

Object& AddBanner(Scene& scene, const std::string& tip, const AdService::PanelActions& actions) {
  Object& canvas = AddCanvas(scene, "Banner", kUnderTheGame);
  // The strip ends at 10 + 54 = 64 units, the space that economy.h promises to keep to. A change
  // of size here has to be made there too.
  Object& strip = AddPanel(canvas, "Faixa", At(Corner::Top, {0, 10}, {440, 54}), PanelStyle::Glass);
  AddIcon(strip, "Icon", "lightbulb", At(Corner::Left, {12, 0}, {26, 26}), Theme::kAmber);
  // The insets keep the tip off its neighbours: the icon ends at 12 + 26 = 38, and the close
  // button takes the last 54.
  AddLabel(strip, "Dica", tip, Inset(48, 2, 56, 2), LabelStyle::Note).color = kWhite;
  AddIconButton(strip, "FecharBanner", "close", At(Corner::Right, {}, {54, 54}), ButtonStyle::Glass)
      .onClick.Add(actions.close);
  return canvas;
}

Object& AddFullScreen(Scene& scene, const std::string& tip,
                      const AdService::PanelActions& actions) {
  Object& canvas = AddCanvas(scene, "Anuncio", kOverTheGame);
  const Dialog dialog = AddDialog(canvas, "Painel", "Anúncio", {640, 0}, "bullhorn");
  dialog.root.SetActive(true);
  dialog.close.onClick.Add(actions.close);

  Object& poster = AddPanel(dialog.body, "Cartaz", Tall(280), PanelStyle::Card);
  // The trigger passes an argument that `click` doesn't take, so the lambda drops it. It holds a
  // copy of the action, as `actions` is only a reference to the caller's.
  poster.Add<EventTrigger>().onClick.Add([click = actions.click](auto&&) { click(); });
  AddIcon(poster, "Icon", "truck-delivery", At(Corner::Top, {0, 20}, {120, 120}), Theme::kAmber);
  AddLabel(poster, "Chamada", "Dica de caminhoneiro", Inset(20, 145, 20, 95), LabelStyle::Heading,
           Corner::Centre);
  AddLabel(poster, "Dica", tip, Inset(20, 190, 20, 20), LabelStyle::Body, Corner::Top);
  AddButton(dialog.body, "FecharAnuncio", "Continuar", Tall(Theme::kTouch), ButtonStyle::Primary)
      .onClick.Add(actions.close);
  return canvas;
}

}  // namespace

Object& AddAdvertPanel(Scene& scene, AdFormat format, const std::string& tip,
                       const AdService::PanelActions& actions) {
  return format == AdFormat::Banner ? AddBanner(scene, tip, actions)
                                    : AddFullScreen(scene, tip, actions);
}

}  // namespace boleia
