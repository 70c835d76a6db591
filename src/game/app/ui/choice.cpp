/*
 * Handles the clicks and colours of a strip; the new selection is stored before the event is
 * raised, so listeners already see it.
 */
#include "game/app/ui/choice.h"

#include "engine/ui/image.h"
#include "game/app/ui/theme.h"

namespace Orvandel {

void Choice::AddOption(Option option) {
    // The size before the push is the new option's own index: the third option captures 2.
    option.button->Clicked.Listen(*this, [this, index = static_cast<int>(_options.size())] {
        if (index == _selected) return;
        SetSelected(index);
        Changed.Raise(index);
    });
    _options.push_back(option);
    // Colours the newcomer to match the current selection.
    SetSelected(_selected);
}

void Choice::SetSelected(int index) {
    _selected = index;
    for (int i = 0; const Option& option : _options) {
        const bool isLit = i++ == index;
        option.button->face->color = isLit ? Theme::BUTTON : Theme::CLEAR;
        option.caption->color = isLit ? Theme::ACTION : Theme::MUTED;
    }
}

}
