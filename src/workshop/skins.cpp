/*
 * Turns a picture, picked from the gallery or downloaded from a typed address, into a texture on a
 * material. The gallery path goes through GetImageFromPath both when picked and when restored, and
 * is stored once it has loaded. The web path is a coroutine that polls the download and then the
 * decoding, a frame at a time.
 */
#include "workshop/skins.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/download.h"
#include "engine/platform/gallery.h"
#include "engine/platform/pending_picture.h"
#include "engine/platform/preferences.h"
#include "engine/platform/reachability.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"

namespace boleia {
namespace {

constexpr const char* kPathKey = "SkinPath";

}  // namespace

void Galeria::Load() {
  const std::string path = engine().prefs.GetString(id + kPathKey);
  if (!path.empty()) GetImageFromPath(path);
}

void Galeria::PegarImagem() {
  engine().Shared<Gallery>().Pick("image/png", "Selecione uma skin",
                                  [self = Ref(*this)](const std::optional<Gallery::Path>& path) {
                                    // The answer can come when this component is gone, or without
                                    // a path if nothing was picked; both leave the skin alone.
                                    if (self && path) self->GetImageFromPath(*path);
                                  });
}

void Galeria::GetImageFromPath(const std::string& path) {
  DecodedPicture loaded = LoadPicture(path, TamanhoMax);
  if (!loaded.problem.empty()) {
    SkinBtnText->text = "Não conseguiu carregar a imagem de " + path;
    Log(LogLevel::Info, SkinBtnText->text);
    return;
  }
  // Saved only after a successful load, so a bad file replaces neither the remembered path nor the
  // current skin.
  Save(path);
  SkinBtnText->text.clear();
  ImageSkin->texture = SkinVolante->texture = SkinMat->texture =
      MakeTexture(std::move(loaded.picture));
}

void Galeria::Save(const std::string& path) {
  if (!path.empty()) engine().prefs.SetString(id + kPathKey, path);
}

void Galeria::OnFrame() {
  SkinMat->metallic = Metallic->value;
  SkinMat->glossiness = Smoothness->value;
}

void URL_texture::skin() {
  url = inputText->text;
  StartRoutine(CarregarTextura());
}

Routine URL_texture::CarregarTextura() {
  if (!engine().Shared<Reachability>().Online()) co_return;
  if (url.empty()) {
    LogInfo("No url");
    co_return;
  }
  status->text = "Baixando…";
  Download download(engine(), url, kLargestPictureFile);
  while (!download.Poll()) co_await NextFrame();

  // The lambda refers to download, which must outlive pending; declaring it first has it destroyed
  // last. A failed download is passed on as a decoding problem, so one check below handles both.
  PendingPicture pending(engine(), [&download, largest = TamanhoMax] {
    return download.problem.empty() ? DecodePicture(download.bytes, largest)
                                    : DecodedPicture{{}, download.problem};
  });
  std::optional<DecodedPicture> decoded;
  while (!(decoded = pending.Take())) co_await NextFrame();

  if (!decoded->problem.empty()) {
    status->text = "Não conseguiu carregar a imagem: " + decoded->problem;
    co_return;
  }
  status->text.clear();
  object().Require<Renderer>().OwnMaterial().texture = MakeTexture(std::move(decoded->picture));
}

}  // namespace boleia
