// What makes the workshop's choices last. Each restores at its first frame and saves when asked.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace boleia {

class Button;
struct Material;

// One colour for two materials; the second's is the one that is saved.
class SaveFarol : public Component {
 public:
  std::string chavePrefs = "corMaterial";
  std::shared_ptr<Material> Luz1, Luz2;
  Color LuzFarol;  // until one is saved
  Ref<Button> SalvarFarol;

  void SalvarCorAtual();
  void OnFirstFrame() override;
};

// Which objects are shown, by their place in the list.
class SaveObjs : public Component {
 public:
  std::string idUnica;
  std::vector<Ref<Object>> objs;

  void Save();
  void Load();
  void OnFirstFrame() override { Load(); }
};

// The heights of the objects that the wheels hang from.
class SuspensionSave : public Component {
 public:
  Ref<Button> SalvarSuspensao;
  Ref<Object> TransformSuspFrente, TransformSuspTras, TransformSuspTras2;
  std::string posYKeyFrente, posYKeyTras, posYKeyTras2;
  float ZFrente = 0, ZTras = 0, ZTras2 = 0;  // the local z that goes with a restored height

  void FecharSuspensão();
  void OnFirstFrame() override;

 private:
  struct Mount {
    Object& object;
    const std::string& key;
    float z;
  };
  std::array<Mount, 3> Mounts() const;
};

}  // namespace boleia
