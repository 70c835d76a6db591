/*
 * Runs the screen on which one case or box is bought or opened. Refresh sets either _caseInfo or
 * _boxInfo, and later steps branch on which one it is. OpenCase spends the owned container and
 * starts the roulette; the strip later raises OnItemDetermined, and HandleItemDetermined adds the
 * prize, gives the controls back and shows the win. In between, _openingHold keeps saves back, so
 * that the spent container and its prize are stored together.
 */
#include "game/menu/shop/case_scene.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/missions/task_manager.h"
#include "game/data/statistics/statistic_manager.h"
#include "game/menu/inventory/inventory_view.h"
#include "game/menu/navigation/switcher_manager.h"
#include "game/menu/prize/win_item.h"
#include "game/menu/shop/roulette_case.h"
#include "game/menu/trade/buy_dialog.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float FLASH_SECONDS = 0.35f;

}

void UI_CaseScene::Construct(GameCaseDataConfig& catalog, InventoryManager& inventory, StatisticManager& statistics,
                             TaskManager& tasks) {
    _catalog = &catalog;
    _inventory = &inventory;
    _statistics = &statistics;
    _tasks = &tasks;
}

void UI_CaseScene::OnEnable() {
    // With no case set this reads _boxInfo unchecked, so a Refresh must come before the screen is
    // first enabled. Clips of all possible prizes are requested now, ahead of the spin.
    for (const ItemInfo* info : _caseInfo ? _caseInfo->itemInfos() : _boxInfo->itemInfos()) {
        GetWorld().Get<AudioSystem>().Preload(info->audioClip(), *this);
    }
    UiKit::PlaySound(GetWorld(), "open");
}

void UI_CaseScene::Refresh(const ICaseInfo& info) {
    _caseInfo = &info;
    _boxInfo = nullptr;
    ShowContainer(info, "CASE", "icons/gold");
}

void UI_CaseScene::Refresh(const IBoxInfo& info) {
    _caseInfo = nullptr;
    _boxInfo = &info;
    ShowContainer(info, "BOX", "icons/silver");
}

void UI_CaseScene::ShowContainer(const LootContainerConfig& container, std::string_view kind, std::string_view coin) {
    _fon->sprite = container.fon();
    _imageIcon->sprite = container.icon();
    _textTitle->Format("'{}' {}", container.title(), kind);
    _textPrice->Format("Купить за {}", container.cost());
    _coin->sprite = &GetWorld().Get<Assets>().GetSprite(coin);
    PopulatePreview(container);
}

void UI_CaseScene::PopulatePreview(const LootContainerConfig& container) {
    // Cells of an earlier Refresh go first, or a second call would list the contents twice.
    for (const auto& cell : _containerPrev->Children()) cell->Destroy();
    for (const ItemInfo* info : container.itemInfos()) {
        UI_InventoryItem::Build(*_containerPrev, "PreviewCell", UI_InventoryItem::Use::Preview)
            .Refresh(std::make_shared<Item>(*info));
    }
}

void UI_CaseScene::RefreshState(bool mode) {
    OfferAction(mode ? _openButton : _buyButton);
}

void UI_CaseScene::OfferAction(const Button* action) {
    // Shows the button passed in and hides the other two, so that the offers exclude one another.
    for (Button* button : {_openButton, _buyButton, _continueButton}) button->GetObject().SetActive(button == action);
}

void UI_CaseScene::SettInfoItem(ItemPtr item) {
    _caseInfoItem = std::move(item);
}

void UI_CaseScene::OpenBuyDialog() {
    _caseInfo ? UI_Buy::instance->OpenMenu(_caseInfo) : UI_Buy::instance->OpenMenu(_boxInfo);
}

void UI_CaseScene::OpenCase() {
    // The controls fade out during a spin but aren't deactivated, so a repeated call is turned
    // away here before it can spend another container.
    if (_roulette->IsSpinning()) return;
    // Kept past this press only by a strip that will stop on a prize, so that no fault on the way keeps it alive.
    CommitHold opening = GetWorld().Get<Files>().Hold([this] { _roulette->CutShort(); });
    // SettInfoItem must have named the container by now. If it can't be removed, no spin starts,
    // nothing is counted, and the local hold ends with the return.
    if (!_inventory->RemoveItemWithoutUI(this, _caseInfoItem, 1)) return;
    _caseInfo ? _roulette->StartSpin(*_caseInfo) : _roulette->StartSpin(*_boxInfo);
    // Locks the whole screen, Back included, until HandleItemDetermined unlocks it.
    canvasGroup->interactable = false;
    // The opening is counted at the press; the prize has its own count once it is known.
    CountOpening();
    // The removal above left the view alone, so the view is told separately.
    _inventoryView->RemoveItemInInventory(this, _caseInfoItem);
    if (_roulette->IsSpinning()) _openingHold = std::move(opening);

    UiKit::PlaySound(GetWorld(), "case-open");
    UiTweens::Fade(*_controls, 0, FADE_SECONDS);
    GetTweens().PunchScale(_imageIcon->GetObject(), {0.35f, 0.25f, 0}, 0.7f);
}

void UI_CaseScene::CountOpening() {
    if (_boxInfo) {
        _statistics->AddAmount(this, *_boxInfo);
        _tasks->CheckTaskCompletion(TaskType::OpenBox, _boxInfo->collection(), 1);
    } else {
        _statistics->AddAmount(this, *_caseInfo);
        _tasks->CheckTaskCompletion(TaskType::OpenCase, _caseInfo->collection(), 1);
    }
}

void UI_CaseScene::HandleItemDetermined(const ItemPtr& item) {
    // The step ends here however this is left: a listener that fails must not keep every later save off the disk.
    const CommitHold opening = std::move(_openingHold);
    // Undoes what OpenCase did to the screen: the lock and the faded controls.
    canvasGroup->interactable = true;
    _controls->alpha = 1;
    _inventory->TryAddItem(this, item);
    // The container was spent at the press, so a lookup that finds none means it was the last one,
    // and Continue takes the place of Open. Otherwise Open stays for the next.
    if (!_inventory->GetItem(_caseInfoItem)) OfferAction(_continueButton);
    // The prize is already in the inventory at this point; just its display depends on the screen
    // being active.
    if (GetObject().IsActive()) ShowPrize(item);
    _boxInfo ? _statistics->AddAmountItemBox(item->info()) : _statistics->AddAmountItemCase(item->info());
}

void UI_CaseScene::ShowPrize(const ItemPtr& item) {
    _boxInfo ? _winItem->Refresh(item, _boxInfo) : _winItem->Refresh(item, _caseInfo, nullptr);
    _winItem->Celebrate();
    // Starts halfway between the rarity's colour and white, so a channel of 0.2 becomes 0.6. The
    // colour is set anew for each prize because the last fade left the flash clear.
    _flash->color = Lerp(_catalog->ColorOf(item->info().typeRare()), Theme::WHITE, 0.5f);
    UiTweens::Fade(*_flash, 0, FLASH_SECONDS).SetEase(Ease::InOutQuad);
}

void UI_CaseScene::ExitCase() {
    // Hidden along with the exit, or the old prize would still be up when the screen is shown
    // again.
    _winItem->GetObject().SetActive(false);
    SwitcherManager::HideObj(*canvasGroup, GetObject(), FADE_SECONDS, false);
}

UI_CaseScene& UI_CaseScene::Build(Widget parent, UI_InventoryManager& inventoryView) {
    const auto root = UiKit::Group(parent, "OpeningScreen").Hidden();
    auto& screen = root.Add<UI_CaseScene>();
    screen.canvasGroup = root;
    screen._inventoryView = &inventoryView;

    UiKit::Box(root, Theme::GROUND).Fill().Blocking();
    screen._fon = UiKit::Picture(root).Cropped().Fill();
    screen._fon->bottomTint = Theme::MUTED;

    const Widget heading = UiKit::Row(root, Theme::WIDE_GAP).At(Anchor::CENTER, 0, 420);
    screen._imageIcon = UiKit::Picture(heading).Size(200);
    screen._textTitle = UiKit::Display(heading).FontSize(72).Outlined();

    screen._roulette = &RouletteCase::Build(root.Child("Strip").At(Anchor::CENTER, 0, 88));
    screen._roulette->OnItemDetermined.Listen(screen,
                                              [&screen](const ItemPtr& item) { screen.HandleItemDetermined(item); });

    // The controls have a group of their own, so that they can fade during a spin while the title
    // and the strip stay visible.
    const auto controls = UiKit::Group(root, "Controls");
    screen._controls = controls;
    UiKit::WithIcon(UiKit::Button(UiKit::SafeArea(controls), "Назад", screen, &UI_CaseScene::ExitCase), "back")
        .At(Anchor::TOP_LEFT, Theme::PAGE_MARGIN, -Theme::PAGE_MARGIN);
    const Widget actions = UiKit::Row(controls).At(Anchor::CENTER, 0, -202);
    const auto open = UiKit::PrimaryButton(actions, "Открыть", screen, &UI_CaseScene::OpenCase);
    // The caption starts empty; ShowContainer writes the price into it through _textPrice, and
    // also replaces the coin below for a box.
    const auto buy = UiKit::PrimaryButton(actions, "", screen, &UI_CaseScene::OpenBuyDialog);
    const auto leave = UiKit::PrimaryButton(actions, "Продолжить", screen, &UI_CaseScene::ExitCase);
    for (const ButtonWidget& button : {open, buy, leave}) UiKit::CaptionOf(button.Size(420, 88)).FontSize(36);
    screen._openButton = open.Named("OpenButton");
    screen._buyButton = buy;
    screen._continueButton = leave;
    screen._textPrice = UiKit::CaptionOf(buy);
    screen._coin = UiKit::Icon(buy, "gold", 36);

    screen._containerPrev = &UiKit::Row(root).Named("Contents").At(Anchor::CENTER, 0, -392).GetObject();
    screen._winItem = &WinItem::Build(root);
    screen._flash = UiKit::Box(root, Theme::CLEAR, "Flash").Fill();
    return screen;
}

}
