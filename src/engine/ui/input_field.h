#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"

namespace Engine {

class Text;
enum class Key;

// One line of editable text.
class InputField : public Control, public IDragHandler {
public:
    // `label` fits its width and is pinned to the left of a clipping parent, in which it slides to keep the caret
    // in view. `caret` and `selection` are its children.
    Text* label = nullptr;
    Text* placeholder = nullptr;
    Image* caret = nullptr;
    Image* selection = nullptr;
    Color focusedBorder{1, 1, 1, 1};
    Color idleBorder{0, 0, 0, 0};

    size_t characterLimit = 256;
    bool digitsOnly = false;

    Event<const std::string&> Changed;
    // Enter was pressed.
    Event<const std::string&> Submitted;
    // The field lost the keyboard, for whatever reason.
    Event<const std::string&> EditEnded;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    void Focus();
    void Unfocus();

    // Called while the field has the keyboard.
    void OnKey(Key key);
    void OnText(std::string_view text);

    void Refresh(const UiPlacement& placement, float seconds) override;
    void OnPointerDown(const PointerData& pointer) override;
    void OnPotentialDrag(PointerData& pointer) override { pointer.useDragThreshold = false; }
    void OnDrag(const PointerData& pointer) override;

protected:
    void OnDisable() override;

private:
    std::string Accepted(std::string_view text, size_t room) const;
    std::string_view Selected() const;
    void ReplaceSelection(std::string_view text);
    void OnShortcut(Key key);
    void MoveCaret(size_t offset, bool extendsSelection);
    size_t OffsetUnder(const PointerData& pointer) const;

    std::string _text;
    size_t _caret = 0;
    size_t _selectionStart = 0;  // the end that stays put; equal to the caret when nothing is selected
    float _blinkSeconds = 0;
    bool _isFocused = false;
};

}
