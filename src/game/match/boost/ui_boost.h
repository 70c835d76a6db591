#pragma once

#include "game/app/ui/widget.h"

namespace Orvandel {

class IItem;

// The boost on the desktop's HUD; on a touch screen it is one of the touch buttons instead.
class UI_Boost final : public Engine::Component {
public:
    static UI_Boost& Build(Widget parent);

    Engine::Event<> Clicked;

    void Refresh(const IItem& item);
    void SetKeyHintVisible(bool isVisible) { _keyHint->SetActive(isVisible); }
    void ShowCharge(float charge, bool isReady);
    void BoostActivated() { Clicked.Raise(); }

    Engine::Text* NameText = nullptr;
    Engine::Image* IconImage = nullptr;
    Engine::Image* LoadingImage = nullptr;
    Engine::Button* button = nullptr;

private:
    Engine::Object* _keyHint = nullptr;
};

}
