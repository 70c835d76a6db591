#pragma once

#include "game/app/ui/choice.h"

namespace Orvandel::UI::Settings::SelectedButtonStyle {

// Lights one option of a strip and stops it from reacting, so that a click always asks for another.
inline void Apply(Choice& choice, int selected) {
    choice.SetSelected(selected);
    for (int index = 0; const Choice::Option& option : choice.Options()) {
        option.button->interactable = index++ != selected;
        option.button->disabledAlpha = 1;
    }
}

}
