/*
 * Throws random input at the game, one action per call of Act, weighted by whether the player is
 * in a menu or in a chase. Clicks aim at buttons that are really in reach, and kinds pressed often
 * lose their appeal, so that rarer screens get their turn. Fingers and keys may stay down from one
 * action to the next, so later actions meet a game in the middle of a gesture. All choices come
 * from one random generator, and the pause after each action is drawn from it too.
 */
#include "soak/monkey.h"

#include "engine/platform/screen.h"

namespace Orvandel::Soak {
namespace {

using namespace Engine;
using Phase = PointerEvent::Phase;

constexpr int FINGERS = 4;
// Repeats are weights: three draws in ten leave no pause at all, so that actions crowd together.
constexpr double PAUSES[] = {0, 0, 0, 0.02, 0.05, 0.1, 0.1, 0.2, 0.35, 0.6};
// W and Space stand twice, so each comes up in two draws of twelve, and the others in one.
constexpr Key MATCH_KEYS[] = {Key::W,     Key::W, Key::A, Key::S, Key::D,         Key::Space,
                              Key::Space, Key::R, Key::Q, Key::E, Key::MouseLeft, Key::MouseRight};
// Control and Shift stay down until drawn again, so a following A, C, V or X can become a
// shortcut.
constexpr Key EDITING_KEYS[] = {Key::Backspace, Key::Delete, Key::Enter,       Key::Escape,    Key::Left, Key::Right,
                                Key::Home,      Key::End,    Key::LeftControl, Key::LeftShift, Key::A,    Key::C,
                                Key::V,         Key::X};
// The last three are no UTF-8.
constexpr const char* TEXTS[] = {"0", "7",       "-1",   "99",       "2147483648",  "1e9",    " ",
                                 "а", "Бокс",    "ZERO", "{} ",      "%s",          "&=\"\\", "\n",
                                 "😀", "e\u0301", "\xD0", "\xFF\xFE", "\xED\xA0\x80"};
constexpr glm::ivec2 SCREENS[] = {{1280, 720}, {1920, 1080}, {640, 360}, {1024, 768}, {2400, 1080}, {3440, 1440}};

// Buttons are told apart by name; the kit's plain ones by their caption, without its figures.
std::string KindOf(std::span<const UiSighting> buttonAndAbove) {
    const UiSighting& button = buttonAndAbove.front();
    // A plain button takes the caption of the clickable elements that follow it in the list. The
    // walk stops at another button or at something not clickable, so as not to borrow a stranger's
    // text.
    if (button.name != "Button") return button.name;
    for (const UiSighting& above : buttonAndAbove.subspan(1)) {
        if (above.isButton || !above.isClickable) break;
        std::string caption = above.text;
        // Without its digits, "Buy 250" is the same kind as "Buy 90", and a changing price does
        // not look like a new button.
        std::erase_if(caption, [](char letter) { return letter >= '0' && letter <= '9'; });
        if (!caption.empty()) return caption;
    }
    return button.name;
}

}

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        int inMenu, inChase;
    };
    // Each column has to add up to 100. With less, a high roll would run past the end of the
    // table; with more, the last habits would lose their share.
    static constexpr Habit HABITS[] = {
        {&Monkey::ClickButton, 56, 2},   {&Monkey::ClickAnywhere, 6, 3}, {&Monkey::ClickTwoButtons, 5, 1},
        {&Monkey::Drag, 8, 6},           {&Monkey::MoveFinger, 3, 20},   {&Monkey::PressKey, 6, 5},
        {&Monkey::PressMatchKey, 1, 40}, {&Monkey::Look, 1, 18},         {&Monkey::Scroll, 5, 2},
        {&Monkey::Type, 5, 1},           {&Monkey::Resize, 2, 1},        {&Monkey::ChangeFocus, 2, 1}};

    // With a text field active, 42 actions in 100 type, 28 press an editing key and 30 fall
    // through to the ordinary habits.
    if (GetInput().IsTextEntryOn() && Chance(0.7f)) {
        Chance(0.6f) ? Type() : Toggle(Pick(EDITING_KEYS));
    } else {
        const auto weight = GetInput().IsCursorLocked() ? &Habit::inChase : &Habit::inMenu;
        // The roll is 0 to 99, and each habit takes its weight off until it drops below zero. In
        // the menu, 60 less 56 leaves 4, and less 6 gives -2, so it is ClickAnywhere.
        int roll = _random.Range(0, 100);
        const Habit* habit = HABITS;
        while ((roll -= habit->*weight) >= 0) ++habit;
        (this->*habit->act)();
    }
    _game.Wait(Pick(PAUSES));
}

void Monkey::LetGo() {
    // The record is emptied along with the loss of focus, so the next MoveFinger puts its finger
    // down afresh instead of moving it.
    _fingersDown.clear();
    _game.Send(FocusEvent{false});
    _game.Send(FocusEvent{true});
}

void Monkey::ClickButton() {
    const Target target = ChooseButton();
    Note("click " + target.kind);
    // A craft needs ten different cells marked, which chance alone would never do.
    if (target.allOfItsKind.size() > 1 && Chance(0.3f)) {
        for (const Vec2 position : target.allOfItsKind) _game.ClickAt(position);
        return;
    }
    for (int clicks = Chance(0.15f) ? 2 : 1; clicks > 0; --clicks) _game.ClickAt(target.position);
}

void Monkey::ClickAnywhere() {
    Note("click anywhere");
    _game.ClickAt(AnyPlace());
}

// Both are let go in one frame: by two fingers, or by a mouse during a hitch.
void Monkey::ClickTwoButtons() {
    const Target first = ChooseButton();
    const Target second = ChooseButton();
    Note(fmt::format("click {} and {} at once", first.kind, second.kind));
    if (IsMobile()) {
        // These two ids lie above the 0 to 3 that MoveFinger uses, so a finger it left down is not
        // disturbed.
        Press(FINGERS, Phase::Down, first.position);
        Press(FINGERS + 1, Phase::Down, second.position);
        _game.Wait(Pick(PAUSES));
        Press(FINGERS, Phase::Up, first.position);
        Press(FINGERS + 1, Phase::Up, second.position);
    } else {
        for (const Vec2 position : {first.position, second.position}) {
            // Press only queues, so all six events reach the game in the step at the end.
            for (const Phase phase : {Phase::Move, Phase::Down, Phase::Up}) Press(PointerEvent::MOUSE, phase, position);
        }
    }
    _game.Step();
}

void Monkey::Drag() {
    const Target from = Chance(0.6f) ? ChooseButton() : Target{"anywhere", AnyPlace()};
    const Vec2 to = AnyPlace();
    Note("drag from " + from.kind);
    const int pointer = IsMobile() ? FINGERS : PointerEvent::MOUSE;
    const int steps = _random.Range(1, 8);
    _game.Touch(pointer, Phase::Down, from.position);
    for (int step = 1; step <= steps; ++step) {
        // With four steps the pointer passes a quarter, half and three quarters of the way, and
        // the last move lands on the target.
        _game.Touch(pointer, Phase::Move, glm::mix(from.position, to, static_cast<float>(step) / steps));
    }
    _game.Touch(pointer, Chance(0.1f) ? Phase::Cancel : Phase::Up, to);
}

// Desktops have touch screens too.
void Monkey::MoveFinger() {
    const int finger = _random.Range(0, FINGERS);
    Note(fmt::format("finger {}", finger));
    // The insert succeeds only for a finger that was up. One already down moves or, four times in
    // ten, lifts.
    if (_fingersDown.insert(finger).second) return _game.Touch(finger, Phase::Down, ChooseButton().position);
    const bool lifts = Chance(0.4f);
    if (lifts) _fingersDown.erase(finger);
    _game.Touch(finger, lifts ? Phase::Up : Phase::Move, AnyPlace());
}

void Monkey::PressKey() {
    const Key key = Chance(0.15f) ? Key::Escape : static_cast<Key>(_random.Range(0, static_cast<int>(Key::Count)));
    Toggle(key);
    // A key just pressed is mostly let go at once, but one in five stays held. If the first toggle
    // released it, there is nothing more to do.
    if (GetInput().IsHeld(key) && Chance(0.8f)) Toggle(key);
}

void Monkey::PressMatchKey() {
    Toggle(Pick(MATCH_KEYS));
}

void Monkey::Look() {
    Note("mouse");
    // One swing in twenty may be a hundred times wider, as after a long hitch.
    const float reach = Chance(0.05f) ? 30'000 : 300;
    const float sideways = _random.Range(-reach, reach);
    _game.Send(MouseMotionEvent{{sideways, _random.Range(-reach, reach) / 4}});
}

void Monkey::Scroll() {
    Note("wheel");
    Press(PointerEvent::MOUSE, Phase::Move, AnyPlace());
    _game.Send(WheelEvent{_random.Range(-12.0f, 8.0f)});
}

void Monkey::Type() {
    const std::string piece = Pick(TEXTS);
    std::string text;
    // One text in twenty is repeated 500 times, to go far past what a field expects.
    for (int copies = Chance(0.05f) ? 500 : 1; copies > 0; --copies) text += piece;
    Note(fmt::format("type {} bytes of {}", text.size(), piece));
    _game.Send(TextEvent{text});
}

void Monkey::Resize() {
    glm::ivec2 size = Pick(SCREENS);
    // A phone only gets the listed sizes, while a desktop window can also take odd ones.
    if (!IsMobile() && Chance(0.3f)) size = {_random.Range(640, 2560), _random.Range(360, 1440)};
    Note(fmt::format("resize {}x{}", size.x, size.y));
    _game.GetWorld().Get<Screen>().SetSize(size.x, size.y);
    _game.Step();
}

void Monkey::ChangeFocus() {
    Note("focus");
    _fingersDown.clear();
    // The pause encloses the loss of focus: it comes before it and ends before the focus returns.
    if (IsMobile()) _game.Send(PauseEvent{true});
    _game.Send(FocusEvent{false});
    _game.Wait(Pick(PAUSES));
    if (IsMobile()) _game.Send(PauseEvent{false});
    _game.Send(FocusEvent{true});
}

Monkey::Target Monkey::ChooseButton() {
    const std::vector<UiSighting> seen = InspectUi(_game.GetWorld());
    std::map<std::string, std::vector<Vec2>> places;
    for (std::size_t index = 0; index < seen.size(); ++index) {
        if (!seen[index].isButton || !seen[index].isReachable) continue;
        // The span runs from the button to the end of the list, because KindOf looks at what comes
        // after it. The flip turns the place into the coordinates that clicks use.
        places[KindOf(std::span(seen).subspan(index))].push_back(_game.FlipY(seen[index].bounds.Center()));
    }
    Target best{"anywhere", AnyPlace()};
    float bestAppeal = 0;
    for (const auto& [kind, positions] : places) {
        // The side bar is always at hand, and would otherwise cut every visit short.
        const float reluctance = kind.ends_with("Tab") ? 3 : 1;
        // Picks by kind, so twenty shop tiles weigh no more than one button. A kind never pressed
        // divides by 1, one pressed eight times or more by 3, and a tab by three times as much, so
        // that none ever drops out.
        const float appeal = _random.Value() / (reluctance * std::sqrt(std::min(_presses[kind], 8) + 1.0f));
        if (appeal <= bestAppeal) continue;
        bestAppeal = appeal;
        best = {kind, Pick(positions), positions};
    }
    // With no button in reach the target is just a place, and there is no kind to count.
    if (!places.empty()) ++_presses[best.kind];
    return best;
}

// A little beyond the edges too, as a captured pointer goes.
Vec2 Monkey::AnyPlace() {
    // On a screen 1280 wide this gives -64 to 1344.
    const Vec2 share{_random.Range(-0.05f, 1.05f), _random.Range(-0.05f, 1.05f)};
    return share * _game.GetWorld().Get<Screen>().Size();
}

void Monkey::Press(int pointer, Phase phase, Vec2 position) {
    // Goes straight to the input without a step, so that several events can fall into one frame.
    // The flip turns a click position back into the input's coordinates.
    GetInput().Push(PointerEvent{pointer, phase, _game.FlipY(position)});
}

void Monkey::Toggle(Key key) {
    // Asks the game and not a record of its own, so it stays right when something else has
    // released the key.
    const bool isDown = !GetInput().IsHeld(key);
    Note(fmt::format("key {} {}", static_cast<int>(key), isDown ? "down" : "up"));
    _game.SetKey(key, isDown);
}

void Monkey::Note(std::string_view action) const {
    if (_isVerbose) fmt::print(stderr, "> {}\n", action);
}

}
