/*
 * Lets the player choose an avatar and passes the choice on. A click on a cell writes the avatar's
 * name to ProfileConfig and restarts its data; the picker listens to the config's ChangeAvaEvent
 * and answers in ChangePrewAva. That updates the preview, the marks on the cells, the saved name
 * and the registered portraits, and then raises the picker's own event. Construct has to precede
 * InitializeMenu, which creates the cells.
 */
#include "game/menu/profile/avatar_picker.h"

#include "engine/assets/texture.h"
#include "engine/render/video_memory.h"
#include "game/data/profile/profile_config.h"
#include "game/data/profile/profile_system.h"
#include "game/menu/frame/menu_frame.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float PREVIEW_WIDTH = 500;
constexpr float CHOSEN_BORDER = 4;

ImageWidget BuildRoundPicture(Widget parent, float size) {
    return UiKit::Picture(parent).Named("Portrait").Size(size).Rounded().Border(Theme::BUTTON, 3);
}

}

UI_Avatar& UI_Avatar::Build(Widget parent, ProfileConfig& profileConfig) {
    const auto face = UiKit::Panel(parent, "AvatarCell");
    auto& cell = face.Add<UI_Avatar>();
    cell._profileConfig = &profileConfig;
    cell._face = face;
    cell._image = UiKit::Picture(face).Fill(Theme::WIDE_GAP).Rounded();
    cell._chosenMark = &UiKit::CheckMark(face, 48).At(Anchor::TOP_RIGHT, -12, -12).GetObject();
    UiKit::Clickable(face).OnClick(cell, &UI_Avatar::UpdateAvatar);
    return cell;
}

void UI_Avatar::Refresh(std::string nameAva, const Sprite* icon) {
    _nameAva = std::move(nameAva);
    _chosenMark->SetName("Chosen" + _nameAva);
    _image->sprite = icon;
}

void UI_Avatar::MarkIfChosen(const Sprite* chosen) {
    // Compares pointers, not names, so `chosen` must be the very sprite that the cell was given.
    const bool isChosen = chosen == _image->sprite;
    _chosenMark->SetActive(isChosen);
    _face->borderColor = isChosen ? Theme::GOOD : Theme::OUTLINE;
    _face->borderWidth = isChosen ? CHOSEN_BORDER : Theme::BORDER;
}

void UI_Avatar::UpdateAvatar() {
    // The name goes in first, so that the restart works with the new choice.
    _profileConfig->stringIconAva = _nameAva;
    _profileConfig->RestartProfileData();
}

UI_ChangeAvatartMenu& UI_ChangeAvatartMenu::Build(const MenuFrame& frame) {
    const PageParts page = frame.TitledPage(MenuPage::Avatars, "Аватар");
    auto& picker = page.root.Add<UI_ChangeAvatartMenu>();
    picker._switcherManager = &frame.switcher;
    frame.root.Add<KeptPictures>().sprites = frame.Resolve<ProfileConfig>().Avatars();

    const auto back = UiKit::IconButton(page.header, "back").Named("BackButton");
    // Moves the button to the front of the header, before what TitledPage has put there.
    back.OnClick(picker, &UI_ChangeAvatartMenu::CloseMenu).GetObject().SetSiblingIndex(0);

    const auto preview = UiKit::Panel(page.body, "Preview").DockLeft(PREVIEW_WIDTH).Glow(Theme::BACKDROP_GLOW);
    preview.Column(Theme::PADDING, Theme::PADDING).Along(Align::Center).Across(Align::Center);
    picker._avaPrew = BuildRoundPicture(preview, 380);
    UiKit::Hint(preview, "Таким тебя запомнят некстботы").Centered();
    UiKit::PrimaryButton(preview, "Готово", picker, &UI_ChangeAvatartMenu::CloseMenu).Width(320);

    const auto grid = UiKit::ScrollGrid(page.body, {270, 215});
    // The left inset keeps the grid clear of the preview docked there.
    grid.root.Fill({PREVIEW_WIDTH + Theme::WIDE_GAP, 0, 0, 0});
    picker._containerAva = &grid.content.GetRect();
    return picker;
}

ImageWidget UI_ChangeAvatartMenu::BuildPortrait(Widget parent, float size) {
    const auto portrait = BuildRoundPicture(parent, size);
    // Registering does not set a picture. A portrait built after InitializeMenu stays without one
    // until the next refresh, so build portraits first.
    _imagesAvaInProfiles.push_back(portrait);
    return portrait;
}

void UI_ChangeAvatartMenu::Construct(ProfileSystem& profileSystem, ProfileConfig& profileConfig) {
    _profileSystem = &profileSystem;
    _profileConfig = &profileConfig;
}

// Runs once, since a second call would append the cells and the listener again. The saved name
// must reach the config before the restart, and `iconAva` is read after it.
void UI_ChangeAvatartMenu::InitializeMenu() {
    _profileSystem->LoadData();
    _profileConfig->stringIconAva = _profileSystem->GetAvaName();
    _profileConfig->RestartProfileData();
    _profileConfig->ChangeAvaEvent.Listen(*this, [this](const Sprite* sprite) { ChangePrewAva(sprite); });
    GetScene().Build([this] {
        for (const Sprite* avatar : _profileConfig->Avatars()) {
            _cells.push_back(&UI_Avatar::Build(*_containerAva, *_profileConfig));
            // The sprite's name serves as the avatar's identifier: a click on the cell stores it
            // in the config.
            _cells.back()->Refresh(avatar->name, avatar);
        }
    });
    // Called directly, because the restart above came before the listener and the cells existed.
    ChangePrewAva(_profileConfig->iconAva);
    // The preview has written the avatar already; the step ends by writing it to the profile once more.
    RefreshAllAvatarsInProfile(_profileConfig->iconAva);
}

// `sprite` must not be null, as its name is read for the profile and for the event.
void UI_ChangeAvatartMenu::ChangePrewAva(const Sprite* sprite) {
    _avaPrew->sprite = sprite;
    for (UI_Avatar* cell : _cells) cell->MarkIfChosen(sprite);
    RefreshAllAvatarsInProfile(sprite);
    ChangeAvaEvent.Raise(sprite->name);
}

void UI_ChangeAvatartMenu::RefreshAllAvatarsInProfile(const Sprite* sprite) {
    _profileSystem->SetAvaName(this, sprite->name);
    for (Image* image : _imagesAvaInProfiles) image->sprite = sprite;
}

void UI_ChangeAvatartMenu::CloseMenu() {
    // Without an earlier RefreshBackMenu this is page 0.
    _switcherManager->ShowMenu(_indexScene);
}

}
