/*
 * Keeps one line of text with a caret and a selection, both held as byte offsets into `_text`.
 * Typing, pasting, cutting and the delete keys all end in ReplaceSelection, which filters the
 * input, updates the label and raises Changed. UiSystem holds the one focused field, which Focus
 * and Unfocus keep in step with `_isFocused`. Refresh turns the offsets into positions on screen.
 */
#include "engine/ui/input_field.h"

#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/utf8.h"

namespace Engine {
namespace {

constexpr float BLINK_PERIOD = 1;  // seconds

// A modifier let go within this frame still counts for the keys of this frame.
bool IsDown(const Input& input, Key left, Key right) {
    return input.IsHeld(left) || input.IsHeld(right) || input.WasReleased(left) || input.WasReleased(right);
}

}

// Filters before it cuts, so that dropped characters use up no room: with `digitsOnly`, "a1b2" and
// room for 2 give "12".
std::string InputField::Accepted(std::string_view text, size_t room) const {
    std::string accepted = Utf8::Printable(text);
    if (digitsOnly) std::erase_if(accepted, [](char byte) { return byte < '0' || byte > '9'; });
    accepted.resize(Utf8::Prefix(accepted, room).size());
    return accepted;
}

void InputField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    if (_text != before) Changed.Raise(_text);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    _text = Accepted(text, characterLimit);
    if (label) label->SetText(_text);
    MoveCaret(_text.size(), false);
}

void InputField::Focus() {
    if (_isFocused || !IsActiveAndEnabled() || !IsInteractable()) return;
    UiSystem& ui = GetWorld().Get<UiSystem>();
    // The other field goes first: its Unfocus sets the focused field to null, which would wipe out
    // this one if it ran later.
    if (InputField* other = ui.FocusedField()) other->Unfocus();
    ui.SetFocusedField(this);
    _isFocused = true;
    MoveCaret(_text.size(), false);
}

void InputField::Unfocus() {
    // Clearing the flag at once makes a repeated call, even from an EditEnded handler, return
    // without a second event.
    if (!std::exchange(_isFocused, false)) return;
    GetWorld().Get<UiSystem>().SetFocusedField(nullptr);
    // With the caret at the start, Refresh slides the label back to the beginning of the text.
    MoveCaret(0, false);
    EditEnded.Raise(_text);
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

std::string_view InputField::Selected() const {
    const auto [begin, end] = std::minmax(_caret, _selectionStart);
    return std::string_view(_text).substr(begin, end - begin);
}

void InputField::MoveCaret(size_t offset, bool extendsSelection) {
    _caret = std::min(offset, _text.size());
    if (!extendsSelection) _selectionStart = _caret;
    _blinkSeconds = 0;
}

void InputField::ReplaceSelection(std::string_view text) {
    // Only characters outside the selection count against the limit: with a limit of 5 and "ell"
    // selected in "hello", 2 are kept and 3 fit. The inner min stops the unsigned subtraction from
    // wrapping when the text is over a lowered limit.
    const size_t kept = Utf8::Length(_text) - Utf8::Length(Selected());
    const std::string inserted = Accepted(text, characterLimit - std::min(kept, characterLimit));
    // Input with nothing acceptable in it leaves the selection alone; an empty `text` is a request
    // to delete it.
    if (inserted.empty() && (!text.empty() || Selected().empty())) return;

    const size_t begin = std::min(_caret, _selectionStart);
    _text.replace(begin, Selected().size(), inserted);
    if (label) label->SetText(_text);
    MoveCaret(begin + inserted.size(), false);
    Changed.Raise(_text);
}

void InputField::OnText(std::string_view text) {
    // Pasting an empty clipboard would otherwise delete the selection.
    if (!text.empty()) ReplaceSelection(text);
}

void InputField::OnKey(Key key) {
    const Input& input = GetWorld().Get<Input>();
    if (IsDown(input, Key::LeftControl, Key::RightControl)) OnShortcut(key);

    const bool extends = IsDown(input, Key::LeftShift, Key::RightShift);
    // Without Shift, an arrow drops a selection by going to its end on that side: with 1 to 3
    // selected, Left goes to 1 and Right to 3.
    const bool collapses = !extends && !Selected().empty();
    switch (key) {
        case Key::Left:
            return MoveCaret(collapses ? std::min(_caret, _selectionStart) : Utf8::Previous(_text, _caret), extends);
        case Key::Right:
            return MoveCaret(collapses ? std::max(_caret, _selectionStart) : Utf8::Next(_text, _caret), extends);
        case Key::Home: return MoveCaret(0, extends);
        case Key::End: return MoveCaret(_text.size(), extends);
        case Key::Backspace:
            if (Selected().empty()) MoveCaret(Utf8::Previous(_text, _caret), true);
            return ReplaceSelection({});
        case Key::Delete:
            if (Selected().empty()) MoveCaret(Utf8::Next(_text, _caret), true);
            return ReplaceSelection({});
        // EditEnded comes before Submitted, so a Submitted handler can focus the field again and
        // it stays focused.
        case Key::Enter: Unfocus(); return Submitted.Raise(_text);
        case Key::Escape: return Unfocus();
        default: return;
    }
}

void InputField::OnShortcut(Key key) {
    Clipboard& clipboard = GetWorld().Get<Clipboard>();
    if (key == Key::A) {
        MoveCaret(0, false);
        MoveCaret(_text.size(), true);
    }
    if ((key == Key::C || key == Key::X) && !Selected().empty()) clipboard.SetText(std::string(Selected()));
    if (key == Key::X) ReplaceSelection({});
    if (key == Key::V) OnText(clipboard.Text());
}

size_t InputField::OffsetUnder(const PointerData& pointer) const {
    const auto point = label ? label->GetRect().ScreenToLocal(pointer.position) : std::nullopt;
    return point ? label->OffsetNearest(point->x - label->GetRect().LocalRect().x) : _text.size();
}

void InputField::OnPointerDown(const PointerData& pointer) {
    Focus();
    // Focus puts the caret at the end, so the pointer's offset is applied after it. A drag then
    // selects from here.
    if (_isFocused) MoveCaret(OffsetUnder(pointer), false);
}

void InputField::OnDrag(const PointerData& pointer) {
    if (_isFocused) MoveCaret(OffsetUnder(pointer), true);
}

void InputField::Refresh(const UiPlacement& placement, float seconds) {
    Control::Refresh(placement, seconds);
    if (_isFocused && !IsInteractable()) Unfocus();
    if (face) face->borderColor = _isFocused ? focusedBorder : idleBorder;
    if (placeholder) placeholder->GetObject().SetActive(_text.empty());
    if (!label || !caret || !selection) return;

    _blinkSeconds = std::fmod(_blinkSeconds + seconds, BLINK_PERIOD);
    const float caretX = label->DistanceTo(_caret), startX = label->DistanceTo(_selectionStart);
    caret->SetEnabled(_isFocused && _blinkSeconds < BLINK_PERIOD / 2);
    caret->GetRect().anchoredPosition.x = caretX;
    selection->GetRect().anchoredPosition.x = std::min(caretX, startX);
    selection->GetRect().sizeDelta.x = std::abs(caretX - startX);

    // Slide no further than the caret needs, and never leave room at the right while text is hidden at the left.
    const float room = label->GetRect().ParentRect()->Size().x - caret->GetRect().sizeDelta.x;
    float& slide = label->GetRect().anchoredPosition.x;
    // With room 100 and the caret at 180, a slide of 0 becomes -80, which just brings the caret
    // in; moving back to 120 leaves it at -80.
    slide = std::min(std::max(slide, -caretX), room - caretX);
    // If the text then shrinks to 150, the slide rises to -50; a text shorter than the room gets
    // 0.
    slide = std::min(std::max(slide, room - label->DistanceTo(_text.size())), 0.0f);
}

}
