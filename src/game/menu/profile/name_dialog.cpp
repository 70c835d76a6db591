/*
 * Runs one dialog for two edits, the player's name and the ID. RefreshMenuName and RefreshMenuID
 * open it through Edit, which sets the mode, title, icon, hint and starting text. Confirm then
 * saves a name at once, but sends an ID through a rewarded ad first. Both paths end by writing the
 * field's text to ProfileSystem and closing the dialog.
 */
#include "game/menu/profile/name_dialog.h"

#include "engine/assets/assets.h"
#include "game/app/ads/rewarded_offer.h"
#include "game/data/profile/profile_system.h"
#include "game/menu/frame/menu_frame.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr size_t MAX_CHARACTERS = 24;

}

UI_ChangeNameMenu& UI_ChangeNameMenu::Build(const MenuFrame& frame) {
    const DialogParts dialog = UiKit::Dialog(frame.dialogs, "NameDialog", "");
    // High enough to stay clear of a phone's keyboard.
    dialog.panel.At(Anchor::TOP, 0, -120);
    auto& menu = dialog.root.Add<UI_ChangeNameMenu>();
    menu._canvasGroup = dialog.root;
    menu._nameMenu = dialog.title;
    menu._inputField = UiKit::InputField(dialog.body, "Впиши что-нибудь", "edit").Named("NameInput");
    menu._inputField->characterLimit = MAX_CHARACTERS;
    // Submitting the field takes the same path as the button, so an ID still goes through the ad.
    menu._inputField->Submitted.Listen(menu, [&menu](const std::string&) { menu.Confirm(); });
    menu._adHint = &UiKit::Hint(dialog.body, "Новый ID даётся за просмотр рекламы").Centered().GetObject();

    UiKit::Button(dialog.actions, "Отмена", menu, &UI_ChangeNameMenu::CloseMenu);
    const auto confirm = UiKit::PrimaryButton(dialog.actions, "Применить", menu, &UI_ChangeNameMenu::Confirm);
    UiKit::WithIcon(confirm, "check");
    // Finds the icon by its child name, so WithIcon has to run first.
    menu._buttonImage = confirm.GetObject().FindChild("Icon")->Get<Image>();
    // Remembered because Edit swaps in the ad icon for an ID and must restore this one for a name.
    menu._buttonSprite = menu._buttonImage->sprite;
    menu._buttonAdSprite = &frame.Resolve<Assets>().GetSprite("icons/ad");
    return menu;
}

void UI_ChangeNameMenu::RefreshMenuName() {
    Edit("Изменить имя", _profileSystem->GetName(), false);
}

void UI_ChangeNameMenu::RefreshMenuID() {
    Edit("Изменить ID", _profileSystem->GetID(), true);
}

void UI_ChangeNameMenu::Edit(std::string_view title, std::string_view value, bool isId) {
    OpenMenu();
    _isEditingId = isId;
    _nameMenu->SetText(title);
    _buttonImage->sprite = isId ? _buttonAdSprite : _buttonSprite;
    _adHint->SetActive(isId);
    // Starts from the current value, replacing whatever an earlier, cancelled edit left in the
    // field.
    _inputField->SetText(value);
    _inputField->Focus();
}

void UI_ChangeNameMenu::Confirm() {
    if (!_isEditingId) return ChangeName();
    // The dialog stays open meanwhile. ChangeID is handed over as the callback and reads the field
    // when it runs, not now.
    Ads::OfferRewarded(*this, &UI_ChangeNameMenu::ChangeID,
                       "Реклама еще не загрузилась, попробуйте через пару секунд.");
}

void UI_ChangeNameMenu::ChangeName() {
    _profileSystem->SetName(this, _inputField->GetText());
    CloseMenu();
}

void UI_ChangeNameMenu::ChangeID() {
    _profileSystem->SetID(this, _inputField->GetText());
    CloseMenu();
}

void UI_ChangeNameMenu::OpenMenu() {
    SwitcherManager::ShowDialog(*_canvasGroup);
}

void UI_ChangeNameMenu::CloseMenu() {
    SwitcherManager::HideDialog(*_canvasGroup);
}

}
