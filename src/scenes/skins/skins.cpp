/*
 * Builds the rows and sliders for a vehicle's skin and wires them to two components. Galeria, on
 * an object of its own, takes pictures from the gallery, while URL_texture sits on the painted
 * part and takes an address. The two share one text label. The materials have to be in place
 * before the rows are built, because the sliders start from them.
 */
#include "scenes/skins/skins.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/skins/picker.h"
#include "scenes/ui/forms.h"
#include "scenes/vehicles/body.h"
#include "workshop/skins.h"

namespace boleia {
namespace {

constexpr float kPreviewSide = 64;

// The web skin writes to the renderer's own material, so the gallery's must be that one too.
std::shared_ptr<Material> OwnMaterialOf(Object& part) {
  MeshRenderer& renderer = part.Require<MeshRenderer>();
  renderer.OwnMaterial();
  return renderer.material;
}

void AddGalleryRows(Object& column, Object& finish, Galeria& gallery) {
  Object& row = AddRow(column, "DaGaleria", Tall(kPreviewSide));
  gallery.ImageSkin = AddImage(row, "ImageSkin", Wide(kPreviewSide), Theme::kMuted, 8);
  AddButton(row, "PegarImagem", "Da galeria", {}, ButtonStyle::Primary, "image")
      .onClick.Add(Calls(gallery, &Galeria::PegarImagem));
  gallery.Metallic = AddSliderRow(finish, "Metallic", "Metálico");
  // Reads the paint's present value, so `SkinMat` must already be set when this runs.
  gallery.Metallic->value = gallery.SkinMat->metallic;
  gallery.Smoothness = AddSliderRow(finish, "Smoothness", "Brilho");
  gallery.Smoothness->value = gallery.SkinMat->glossiness;
}

void AddWebRows(Object& column, URL_texture& web) {
  web.inputText = AddTextField(column, "inputText", "https://endereço-da-imagem");
  AddButton(column, "skin", "Baixar da internet", Tall(Theme::kTouch), ButtonStyle::Secondary,
            "download")
      .onClick.Add(Calls(web, &URL_texture::skin));
}

}  // namespace

void AddSkinControls(Object& column, Object& finish, const VehicleBody& body,
                     const std::string& id) {
  Scene& scene = column.scene();
  // The gallery is shared by the whole engine, so the latest scene to add these controls is the
  // one that shows the picker. `std::ref` keeps bind_front from copying the scene.
  scene.engine().Shared<Gallery>().showPicker = std::bind_front(ShowPicker, std::ref(scene));

  Galeria& gallery = scene.Add("Skins").Add<Galeria>();
  gallery.id = id;
  gallery.SkinMat = OwnMaterialOf(*body.paint);
  gallery.SkinVolante = OwnMaterialOf(*body.steeringWheel);
  AddGalleryRows(column, finish, gallery);

  URL_texture& web = body.paint->Add<URL_texture>();
  AddWebRows(column, web);

  // One label, created last and so placed under both sets of rows, serves both components.
  web.status = gallery.SkinBtnText =
      AddLabel(column, "SkinBtnText", "", Tall(84), LabelStyle::Note, Corner::TopLeft);
  web.status->color = Theme::kAmber;
}

}  // namespace boleia
