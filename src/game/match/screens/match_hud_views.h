#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/app/ui/widget.h"
#include "game/data/catalog/enums.h"

namespace Orvandel::Games::Match {

// A group of the HUD that shows only during unpaused play, in the listed modes or, with none listed, in all.
class MatchHudVisibilityView final : public Engine::Component {
public:
    // Returns the group, which fills its parent.
    static Widget Build(Widget parent, std::string name, std::vector<GameMode> onlyInModes = {});

    std::span<const GameMode> OnlyInModes() const { return _onlyInModes; }
    void SetVisible(bool visible);

private:
    std::vector<GameMode> _onlyInModes;
    Engine::CanvasGroup* _canvasGroup = nullptr;
};

class MatchScoreHudView final : public Engine::Component {
public:
    static MatchScoreHudView& Build(Widget parent);

    void SetText(std::string_view text) { _scoreText->SetText(text); }

private:
    Engine::Text* _scoreText = nullptr;
};

}
