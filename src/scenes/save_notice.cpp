/*
 * Polls the preferences each frame and, when they first report that they cannot save, shows one
 * toast on a canvas that is kept across scene loads.
 */
#include "scenes/save_notice.h"

#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "scenes/ui/forms.h"

namespace boleia {
namespace {

constexpr int kOverEverything = 1000;

class SaveWatch : public Component {
 public:
  explicit SaveWatch(Toast& notice) : notice_(notice) {}

  void OnFrame() override {
    if (!engine().prefs.CannotSave()) return;
    notice_->Show("Não foi possível salvar o seu progresso", 8);
    // Without this the toast would be shown again on the next frame.
    SetEnabled(false);
  }

 private:
  Ref<Toast> notice_;
};

}  // namespace

void AddSaveNotice(Scene& scene) {
  Object& canvas = AddCanvas(scene, "SaveWatch", kOverEverything);
  canvas.KeepAcrossLoads();
  canvas.Add<SaveWatch>(AddToast(canvas, "SaveNotice", "alert"));
}

}  // namespace boleia
