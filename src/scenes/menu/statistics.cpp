/*
 * Builds the statistics dialog, a row of three cards whose number labels are handed to an
 * ExibirDados on the dialog's root. AddCount makes each card and leaves its number empty for that
 * component.
 */
#include "menus/statistics.h"
#include "scenes/menu/pieces.h"
#include "scenes/ui/forms.h"

namespace boleia {
namespace {

Text& AddCount(Object& row, const char* name, const char* caption, const char* icon, Color color) {
  Object& card = AddPanel(row, std::string("Cartao") + name, {}, PanelStyle::Card);
  AddIcon(card, "Icon", icon, At(Corner::Top, {0, 20}, Vec2(56)), color);
  AddLabel(card, "Legenda", caption, Along(Corner::Bottom, 30, 14), LabelStyle::Note,
           Corner::Centre);
  // The insets keep the number clear of the icon, which ends 76 from the top, and of the caption,
  // which ends 44 from the bottom.
  return AddLabel(card, name, "", Inset(8, 84, 8, 48), LabelStyle::Title, Corner::Centre);
}

}  // namespace

Object& AddStatistics(Object& canvas) {
  const Dialog dialog =
      AddDialog(canvas, "TelaEstatisticas", "Estatísticas", {640, 0}, "chart-bar");
  Object& row = AddRow(dialog.body, "Contas", Tall(190));
  ExibirDados& counts = dialog.root.Add<ExibirDados>();
  counts.Entregas = AddCount(row, "Entregas", "Entregas", "truck-delivery", Theme::kGreen);
  counts.Multas = AddCount(row, "Multas", "Multas", "camera", Theme::kAmber);
  counts.Colisoes = AddCount(row, "Colisoes", "Colisões", "alert", Theme::kRed);
  return dialog.root;
}

}  // namespace boleia
