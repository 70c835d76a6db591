/*
 * Declares a dialog whose single input field serves both edits, with a flag that tells Confirm
 * which of them is open.
 */
#pragma once

#include "game/app/ui/ui_kit.h"

namespace Orvandel {

class ProfileSystem;
struct MenuFrame;

// Changes the player's name, or, for a rewarded ad, the ID.
class UI_ChangeNameMenu final : public Engine::Component {
public:
    static UI_ChangeNameMenu& Build(const MenuFrame& frame);

    // Needed before either refresh, as both read the current value from the profile.
    void Construct(ProfileSystem& profileSystem) { _profileSystem = &profileSystem; }
    void RefreshMenuName();
    void RefreshMenuID();
    void ChangeName();
    // Saves straight away; the ad is asked for in Confirm, which passes this on as the callback.
    void ChangeID();
    void OpenMenu();
    void CloseMenu();

private:
    void Edit(std::string_view title, std::string_view value, bool isId);
    void Confirm();

    ProfileSystem* _profileSystem = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Text* _nameMenu = nullptr;
    Engine::InputField* _inputField = nullptr;
    Engine::Image* _buttonImage = nullptr;
    Engine::Object* _adHint = nullptr;
    // The two icons between which the confirm button switches.
    const Engine::Sprite* _buttonSprite = nullptr;
    const Engine::Sprite* _buttonAdSprite = nullptr;
    // Set by Edit on each opening, so it always belongs to the latest refresh.
    bool _isEditingId = false;
};

}
