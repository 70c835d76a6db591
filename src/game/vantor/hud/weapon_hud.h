#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/vantor/tags.h"

namespace Vantor {

// The weapon panel.
class FPItemInfoUI : public Engine::Component {
public:
    Engine::Text* ammunitionCount = nullptr;
    Engine::Text* totalAmmunition = nullptr;
    Engine::Text* itemName = nullptr;
    Engine::Image* ammunitionIcon = nullptr;
    Engine::Image* itemIcon = nullptr;
};

// The parts of the HUD that weapons write to.
class UIManager : public Engine::Component {
public:
    Engine::Handle<Engine::Object> crosshair;
    Vantor::FPItemInfoUI* FPItemInfoUI = nullptr;

    // Found by its tag, if it was not given.
    Vantor::FPItemInfoUI& WeaponPanel() {
        if (!FPItemInfoUI) FPItemInfoUI = &RequireTagged<Vantor::FPItemInfoUI>(GetScene(), Tags::WEAPON_INFO_UI);
        return *FPItemInfoUI;
    }
};

}
