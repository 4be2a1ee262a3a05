/*
 * Lets the player edit a text with pointer and keyboard. Focus claims the selection and the shared
 * typing flag, after which OnFrame applies typed letters and keys to a decoded copy and stores it
 * through Set. Deselect, Return, Escape and disabling end the edit through EndEdit. caretIndex_
 * counts code points, not bytes.
 */
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "engine/ui/utf8.h"

namespace boleia {

void TextField::Set(const std::string& newText) {
  std::u32string letters = DecodeUtf8(newText);
  // The limit counts code points, and zero or less means no limit.
  if (characterLimit > 0 && std::ssize(letters) > characterLimit) letters.resize(characterLimit);
  const std::string limited = EncodeUtf8(letters);
  // The new text is stored before listeners hear of it, and setting an equal text is silent.
  if (std::exchange(text, limited) != limited) onValueChanged(limited);
}

void TextField::Focus() {
  // Selecting comes first, because a field that hears Deselect clears the typing flag that the
  // next line sets.
  engine().ui.Select(&object());
  focused_ = engine().input.typing = true;
  caretIndex_ = DecodeUtf8(text).size();
  lastEdit_ = engine().time.realNow;
}

void TextField::EndEdit() {
  // Several paths can end one edit, and the exchange lets just the first of them report it.
  if (!std::exchange(focused_, false)) return;
  engine().input.typing = false;
  onEndEdit(text);
}

void TextField::OnPointer(const PointerEvent& event) {
  if (event.type == PointerEvent::Type::Down) Focus();
  if (event.type == PointerEvent::Type::Deselect) EndEdit();
}

void TextField::OnDisable() {
  Widget::OnDisable();
  EndEdit();
}

void TextField::OnFrame() {
  const Input& input = engine().input;
  if (!focused_ || (input.TypedText().empty() && input.TypedKeys().empty())) return;
  lastEdit_ = engine().time.realNow;
  std::u32string letters = DecodeUtf8(text);
  // Set may have shortened the text since the last key, and insert or erase past the end would
  // throw.
  caretIndex_ = std::min(caretIndex_, letters.size());
  for (const char32_t letter : DecodeUtf8(input.TypedText())) {
    const bool full = characterLimit > 0 && std::ssize(letters) >= characterLimit;
    if (letter >= U' ' && !full) letters.insert(caretIndex_++, 1, letter);
  }
  bool done = false;
  for (const Key key : input.TypedKeys()) {
    Edit(key, letters);
    done |= key == Key::Return || key == Key::Escape;
  }
  // Storing comes before EndEdit, so onEndEdit receives this frame's letters, after Escape too.
  Set(EncodeUtf8(letters));
  if (done) EndEdit();
}

void TextField::Edit(Key key, std::u32string& letters) {
  if (key == Key::Backspace && caretIndex_ > 0) letters.erase(--caretIndex_, 1);
  // With the caret at the end this erases nothing.
  if (key == Key::Delete) letters.erase(caretIndex_, 1);
  if (key == Key::LeftArrow && caretIndex_ > 0) --caretIndex_;
  if (key == Key::RightArrow && caretIndex_ < letters.size()) ++caretIndex_;
  if (key == Key::Home) caretIndex_ = 0;
  if (key == Key::End) caretIndex_ = letters.size();
}

void TextField::Present() {
  label->text = text;
  if (placeholder) placeholder->SetActive(text.empty());
  auto& line = label->object().Require<UiRect>();
  line.anchoring.offset.x = 0;
  // Shown for the first 0.6 of each second since the last edit, so the caret is solid right after
  // a key.
  caret->object().SetActive(focused_ && std::fmod(engine().time.realNow - lastEdit_, 1) < 0.6);
  if (!focused_) return;

  const Vec2 room = line.Extent();
  const TextBlock& block = label->Typeset(room);
  const bool atEnd = caretIndex_ >= block.letters.size();
  const float x = atEnd ? block.extent.x : block.letters[caretIndex_].pen.x;
  caret->anchoring.offset.x = x;
  // With room for 200 and the caret at 260, the line shifts by -60; at 150 it stays at 0.
  line.anchoring.offset.x = std::min(room.x - x, 0.0f);  // keeps the caret in view
}

}  // namespace boleia
