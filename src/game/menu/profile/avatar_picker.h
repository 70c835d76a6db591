#pragma once

#include <string>
#include <vector>

#include "game/app/ui/ui_kit.h"

namespace Orvandel {

class ProfileConfig;
class ProfileSystem;
class SwitcherManager;
struct MenuFrame;

// One cell of the picker.
class UI_Avatar final : public Engine::Component {
public:
    static UI_Avatar& Build(Widget parent, ProfileConfig& profileConfig);

    void Refresh(std::string nameAva, const Engine::Sprite* icon);
    void MarkIfChosen(const Engine::Sprite* chosen);
    void UpdateAvatar();

private:
    ProfileConfig* _profileConfig = nullptr;
    std::string _nameAva;
    Engine::Image* _face = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Object* _chosenMark = nullptr;
};

// The page on which the avatar is chosen. It keeps every picture of the player in the menu up to date.
class UI_ChangeAvatartMenu final : public Engine::Component {
public:
    static UI_ChangeAvatartMenu& Build(const MenuFrame& frame);

    // The avatar's name.
    Engine::Event<const std::string&> ChangeAvaEvent;

    // A round picture that shows the player's avatar.
    ImageWidget BuildPortrait(Widget parent, float size);

    void Construct(ProfileSystem& profileSystem, ProfileConfig& profileConfig);
    void InitializeMenu();
    void ChangePrewAva(const Engine::Sprite* sprite);
    void RefreshAllAvatarsInProfile(const Engine::Sprite* sprite);
    // The page to which CloseMenu returns.
    void RefreshBackMenu(int indexScene) { _indexScene = indexScene; }
    void CloseMenu();

private:
    ProfileSystem* _profileSystem = nullptr;
    ProfileConfig* _profileConfig = nullptr;
    SwitcherManager* _switcherManager = nullptr;
    Engine::UiRect* _containerAva = nullptr;
    Engine::Image* _avaPrew = nullptr;
    std::vector<Engine::Image*> _imagesAvaInProfiles;
    std::vector<UI_Avatar*> _cells;
    int _indexScene = 0;
};

}
