#pragma once

#include "engine/scene/object.h"
#include "game/menu/navigation/switcher_manager.h"

namespace Orvandel {

// Slides its object in whenever it is enabled.
class AnimObject final : public Engine::UiComponent {
public:
    bool RightOrLight = true;  // from the right
    float Duration = 0.2f;

    void OnEnable() override { SwitcherManager::SwipeObj(GetObject(), _pos, Duration, RightOrLight); }

protected:
    void OnCreate() override {
        UiComponent::OnCreate();
        _pos = GetRect().anchoredPosition;
    }

private:
    Engine::Vec2 _pos{0};
};

}
