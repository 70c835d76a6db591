/*
 * Declares the results screen, which takes ready texts through Show and reports clicks through two
 * events. Build is the way to get a usable one, since it fills in the widget pointers that the
 * other methods use without a check.
 */
#pragma once

#include "game/app/ui/widget.h"
#include "game/match/screens/match_texts.h"

namespace Engine {
class ProgressBar;
}

namespace Orvandel::Games::Match {

// The title stands above and the card below, so that the catcher stays in view between them.
class MatchResultsView final : public Engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.18f;

    static MatchResultsView& Build(Widget parent);

    Engine::Event<> AgainClicked;
    Engine::Event<> MenuClicked;

    void Show(const MatchResultsScreen& screen);
    void Hide();
    void SetInputEnabled(bool isEnabled);
    // Affects the two buttons alone, while SetInputEnabled switches the whole group.
    void SetButtonsInteractable(bool isInteractable);
    void SetAgainAvailable(bool isAvailable);

private:
    void BuildSummary(Widget parent);
    void BuildButtons(Widget parent);

    Engine::CanvasGroup* _group = nullptr;
    Engine::Text* _titleText = nullptr;
    Engine::Text* _scoreText = nullptr;
    Engine::Text* _silverText = nullptr;
    Engine::Text* _experienceText = nullptr;
    Engine::ProgressBar* _experienceBeforeSlider = nullptr;
    Engine::Text* _experienceBeforeText = nullptr;
    Engine::Button* _againButton = nullptr;
    Engine::Button* _menuButton = nullptr;
};

}
