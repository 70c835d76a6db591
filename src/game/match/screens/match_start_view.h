/*
 * Declares the start screen twice: as an interface with two click events and the calls that change
 * the screen, and as the component that carries them out with widgets. A presenter can subscribe
 * and give orders without knowing the widgets.
 */
#pragma once

#include <string_view>

#include "game/app/ui/widget.h"

namespace Orvandel {
class GameMenuInfo;
}

namespace Orvandel::Games::Match {

// The events live here in the base, so a subscriber needs no concrete view.
class IMatchStartView {
public:
    virtual ~IMatchStartView() = default;

    Engine::Event<> GoClicked;
    Engine::Event<> BackClicked;

    virtual void ShowStartPanel(bool visible) = 0;
    virtual void SetObjective(std::string_view text) = 0;
    virtual void SetHint(std::string_view text) = 0;
    virtual void ShowCountdown(int secondsLeft) = 0;
    virtual void HideCountdown() = 0;
    virtual void ShowGo() = 0;
};

// The start screen, the countdown and the splash that begins play.
class MatchStartView final : public Engine::Component, public IMatchStartView {
public:
    static constexpr float COUNTDOWN_PUNCH_SCALE = 0.35f;
    // Well under a second, so the number is at rest before the next one is due.
    static constexpr float COUNTDOWN_PUNCH_SECONDS = 0.3f;
    static constexpr int COUNTDOWN_PUNCH_VIBRATO = 1;
    static constexpr float GO_PUNCH_SCALE = 0.25f;
    static constexpr float GO_PUNCH_SECONDS = 0.2f;
    // Starts after the punch, so GO_PUNCH_SECONDS and this add up to the splash's whole time on
    // screen.
    static constexpr float GO_FADE_SECONDS = 0.3f;
    static constexpr int GO_PUNCH_VIBRATO = 1;

    // `sceneInfo` describes the map when none is selected; it may be null.
    static MatchStartView& Build(Widget parent, const GameMenuInfo* sceneInfo);

    void ShowStartPanel(bool visible) override;
    void SetObjective(std::string_view text) override;
    void SetHint(std::string_view text) override;
    void ShowCountdown(int secondsLeft) override;
    void HideCountdown() override;
    void ShowGo() override;

private:
    void BuildCard(Widget parent, const GameMenuInfo* sceneInfo);

    // Null until Build and BuildCard set them; the methods use them without a check.
    Engine::Object* _startPanel = nullptr;
    Engine::Text* _countdownText = nullptr;
    Engine::Text* _objectiveText = nullptr;
    Engine::Text* _hintText = nullptr;
    Engine::Text* _goText = nullptr;
};

}
