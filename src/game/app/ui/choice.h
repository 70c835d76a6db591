#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Orvandel {

// A strip of options of which one is lit: tabs, or the values of a setting.
class Choice : public Engine::Component {
public:
    struct Option {
        Engine::Button* button;
        Engine::Text* caption;
    };

    // The player picked another option.
    Engine::Event<int> Changed;

    void AddOption(Option option);
    const std::vector<Option>& Options() const { return _options; }

    int Selected() const { return _selected; }
    // Raises nothing. An index without an option lights none.
    void SetSelected(int index);

private:
    std::vector<Option> _options;
    int _selected = 0;
};

}
