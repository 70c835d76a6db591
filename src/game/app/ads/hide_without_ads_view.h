#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Orvandel::Ads {

// Where there are no ads, takes its object away; given a button, only switches that off.
class HideWithoutAdsView final : public Engine::Component {
public:
    explicit HideWithoutAdsView(Engine::Button* onlyButton = nullptr) : _onlyButton(onlyButton) {}

    void OnCreate() override;

private:
    Engine::Button* _onlyButton;
};

}
