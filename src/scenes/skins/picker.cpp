/*
 * Opens a dialog over the scene with a scrolling grid of pictures and hands the chosen path, or
 * nothing, to the caller's callback. The grid is built at once with its thumbnails still empty. A
 * routine on the same canvas then decodes the files in turn and fills each image in. Picking and
 * closing share one ending, which destroys the canvas before it calls back.
 */
#include "scenes/skins/picker.h"

#include "engine/engine.h"
#include "engine/platform/pending_picture.h"
#include "engine/render/texture.h"
#include "scenes/ui/forms.h"

namespace boleia {
namespace {

constexpr int kOverPanels = 500;
constexpr int kThumbnailPixels = 256;
constexpr Vec2 kThumbnailRoom{170, 110};

// Fills the thumbnails in one after another.
class Thumbnails : public Component {
 public:
  std::vector<std::pair<Gallery::Path, Ref<Image>>> wanted;

  void OnFirstFrame() override { StartRoutine(Fill()); }

 private:
  static void Show(Image& image, Picture picture) {
    // The smaller ratio wins, so the picture fits both ways undistorted: 256 by 128 gives 0.66 and
    // 0.86, and is shown 170 by 85.
    const Vec2 size(picture.width, picture.height), fit = kThumbnailRoom / size;
    image.object().Require<UiRect>().anchoring.size = size * std::min(fit.x, fit.y);
    image.texture = MakeTexture(std::move(picture), {.repeat = false});
    image.color = kWhite;
  }

  Routine Fill() {
    // The references into `wanted` live across the waits, so the list must be complete before the
    // first frame and not grow afterwards.
    for (const auto& [file, image] : wanted) {
      PendingPicture pending(engine(), std::bind_front(LoadPicture, file, kThumbnailPixels));
      std::optional<DecodedPicture> decoded;
      do {
        co_await NextFrame();
      } while (!(decoded = pending.Take()));
      if (decoded->problem.empty()) Show(*image, std::move(decoded->picture));
    }
  }
};

std::string Shortened(const std::string& name) {
  size_t end = 24;
  if (name.size() <= end) return name;
  while (end > 0 && (name[end] & 0xC0) == 0x80) --end;  // not in the middle of a letter
  return name.substr(0, end) + "…";
}

Button& AddEntry(Object& grid, const Gallery::Path& file, Thumbnails& thumbnails) {
  Object& entry = AddGroup(grid, file.filename());
  AddFace(entry, ButtonStyle::Secondary);
  const Anchoring at = Centred(kThumbnailRoom, {0, 16});
  thumbnails.wanted.emplace_back(file, AddImage(entry, "Thumbnail", at, Theme::kWell, 6));
  AddLabel(entry, "Label", Shortened(file.filename()), Along(Corner::Bottom, 26, 6),
           LabelStyle::Note, Corner::Centre)
      .wrap = false;
  return entry.Add<Button>();
}

}  // namespace

void ShowPicker(Scene& scene, const std::string& title, const std::vector<Gallery::Path>& files,
                Gallery::Picked picked) {
  Object& canvas = AddCanvas(scene, "Picker", kOverPanels);
  const Dialog dialog = AddDialog(canvas, "Galeria", title, {880, 600}, "image");
  dialog.root.SetActive(true);
  const auto finish = [canvas = Ref(canvas), picked](std::optional<Gallery::Path> file) {
    canvas->Destroy();
    picked(file);
  };
  dialog.close.onClick.Add(std::bind_front(finish, std::nullopt));
  if (files.empty()) {
    AddLabel(dialog.body, "Vazia", "Não há imagens PNG na sua pasta de imagens.", {},
             LabelStyle::Body, Corner::Centre);
    return;
  }

  Object& grid = AddScrollList(dialog.body, "Imagens");
  UiLayout& layout = grid.Require<UiLayout>();
  layout.kind = UiLayout::Kind::Grid;
  layout.columns = 4;
  layout.rowHeight = 164;
  Thumbnails& thumbnails = canvas.Add<Thumbnails>();
  for (const Gallery::Path& file : files) {
    AddEntry(grid, file, thumbnails).onClick.Add(std::bind_front(finish, file));
  }
}

}  // namespace boleia
