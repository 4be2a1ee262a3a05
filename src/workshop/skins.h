// Dresses the truck in a picture from the player's gallery or from the web.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace boleia {

class Image;
class Slider;
class Text;
class TextField;
struct Material;

// Remembers the picture's path, and puts it back at its first frame.
class Galeria : public Component {
 public:
  std::shared_ptr<Material> SkinMat, SkinVolante;
  Ref<Text> SkinBtnText;  // says when a picture would not load
  Ref<Slider> Metallic, Smoothness;
  Ref<Image> ImageSkin;  // the preview
  std::string id;        // of the saved key
  int TamanhoMax = 1024;

  void Load();
  void PegarImagem();
  void GetImageFromPath(const std::string& path);
  void Save(const std::string& path);

  void OnFirstFrame() override { Load(); }
  void OnFrame() override;
};

// Belongs beside the renderer that wears the picture. Nothing is saved.
class URL_texture : public Component {
 public:
  std::string url;
  Ref<TextField> inputText;
  Ref<Text> status;  // says how the download goes
  int TamanhoMax = 1024;

  // Several may run at once; the last to finish wins.
  void skin();

 private:
  Routine CarregarTextura();
};

}  // namespace boleia
