#pragma once

#include <map>
#include <set>

#include "soak/errands.h"

namespace Orvandel::Soak {

// Clicks, drags, types, resizes and looks away at random. It favours the buttons that it has pressed least, which
// takes it deep into the screens, and leaves keys and fingers down as it goes on.
class Monkey {
public:
    Monkey(GameDriver& game, Engine::Random& random, bool isVerbose)
        : _game(game), _random(random), _isVerbose(isVerbose) {}

    // One input, and a pause of random length.
    void Act();
    // Lifts every key and finger, and gives the focus back.
    void LetGo();

    // How often each kind of button was pressed.
    const std::map<std::string, int>& Presses() const { return _presses; }

private:
    struct Target {
        std::string kind;
        Engine::Vec2 position;
        std::vector<Engine::Vec2> allOfItsKind = {};
    };

    void ClickButton();
    void ClickAnywhere();
    void ClickTwoButtons();
    void Drag();
    void MoveFinger();
    void PressKey();
    void PressMatchKey();
    void Look();
    void Scroll();
    void Type();
    void Resize();
    void ChangeFocus();

    Target ChooseButton();
    Engine::Vec2 AnyPlace();
    void Press(int pointer, Engine::PointerEvent::Phase phase, Engine::Vec2 position);
    void Toggle(Engine::Key key);
    void Note(std::string_view action) const;
    bool Chance(float probability) { return _random.Value() < probability; }
    bool IsMobile() { return _game.GetWorld().Get<Engine::Platform>().IsMobile(); }
    Engine::Input& GetInput() { return _game.GetWorld().Get<Engine::Input>(); }

    template <class Range>
    auto Pick(const Range& range) {
        return range[_random.Range(0, static_cast<int>(std::size(range)))];
    }

    GameDriver& _game;
    Engine::Random& _random;
    bool _isVerbose;
    std::map<std::string, int> _presses;
    std::set<int> _fingersDown;
};

}
