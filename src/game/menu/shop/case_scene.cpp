#include "game/menu/shop/case_scene.h"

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

constexpr float SPIN_CONTROLS_ALPHA = 0.25f;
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
    for (const ItemInfo* info : _caseInfo ? _caseInfo->itemInfos() : _boxInfo->itemInfos()) {
        GetWorld().Get<AudioSystem>().Preload(info->audioClip(), *this);
    }
    UiKit::PlaySound(GetWorld(), "open");
}

void UI_CaseScene::RefreshState(bool mode) {
    _openButton->GetObject().SetActive(mode);
    _buyButton->GetObject().SetActive(!mode);
}

void UI_CaseScene::SettInfoItem(ItemPtr item) {
    _caseInfoItem = std::move(item);
    _openButton->interactable = true;
}

void UI_CaseScene::OpenBuyDialog() {
    _caseInfo ? UI_Buy::instance->OpenMenu(_caseInfo) : UI_Buy::instance->OpenMenu(_boxInfo);
}

void UI_CaseScene::OpenCase() {
    if (_roulette->IsSpinning() || !_inventory->RemoveItemWithoutUI(this, _caseInfoItem, 1)) return;
    _caseInfo ? _roulette->StartSpin(*_caseInfo) : _roulette->StartSpin(*_boxInfo);
    canvasGroup->interactable = false;
    CountOpening();
    _inventoryView->RemoveItemInInventory(this, _caseInfoItem);

    UiKit::PlaySound(GetWorld(), "case-open");
    UiTweens::Fade(*_controls, SPIN_CONTROLS_ALPHA, FADE_SECONDS);
    GetTweens().PunchScale(*_icon, {0.35f, 0.25f, 0}, 0.7f);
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
    canvasGroup->interactable = true;
    _controls->alpha = 1;
    _inventory->TryAddItem(this, item);
    _openButton->interactable = _inventory->GetItem(_caseInfoItem) != nullptr;
    if (GetObject().IsActive()) ShowPrize(item);
    _boxInfo ? _statistics->AddAmountItemBox(item->info()) : _statistics->AddAmountItemCase(item->info());
}

void UI_CaseScene::ShowPrize(const ItemPtr& item) {
    _boxInfo ? _winItem->Refresh(item, _boxInfo) : _winItem->Refresh(item, _caseInfo, nullptr);
    _winItem->Celebrate();
    _flash->color = Lerp(_catalog->ColorOf(item->info().typeRare()), Theme::WHITE, 0.5f);
    UiTweens::Fade(*_flash, 0, FLASH_SECONDS).SetEase(Ease::InOutQuad);
}

void UI_CaseScene::ExitCase() {
    _winItem->GetObject().SetActive(false);
    SwitcherManager::HideObj(*canvasGroup, GetObject(), FADE_SECONDS, false);
}

UI_CaseScene& UI_CaseScene::Build(Widget parent, const ICaseInfo& info, UI_InventoryManager& inventoryView) {
    UI_CaseScene& screen = Build(parent, info, "CASE", inventoryView);
    screen._caseInfo = &info;
    UiKit::Icon(screen._buyButton->GetRect(), "gold", 36);
    return screen;
}

UI_CaseScene& UI_CaseScene::Build(Widget parent, const IBoxInfo& info, UI_InventoryManager& inventoryView) {
    UI_CaseScene& screen = Build(parent, info, "BOX", inventoryView);
    screen._boxInfo = &info;
    UiKit::Icon(screen._buyButton->GetRect(), "silver", 36);
    return screen;
}

UI_CaseScene& UI_CaseScene::Build(Widget parent, const LootContainerConfig& container, std::string_view kind,
                                  UI_InventoryManager& inventoryView) {
    const auto root = UiKit::Group(parent, "OpeningScreen").Hidden();
    auto& screen = root.Add<UI_CaseScene>();
    screen.canvasGroup = root;
    screen._inventoryView = &inventoryView;

    UiKit::Box(root, Theme::GROUND).Fill().Blocking();
    UiKit::Picture(root, container.fon()).Cropped().Fill()->bottomTint = Theme::MUTED;

    const Widget heading = UiKit::Row(root, Theme::WIDE_GAP).At(Anchor::CENTER, 0, 420);
    screen._icon = &UiKit::Picture(heading, container.icon()).Size(200).GetObject();
    UiKit::Display(heading, fmt::format("'{}' {}", container.title(), kind)).FontSize(72).Outlined();

    screen._roulette = &RouletteCase::Build(root.Child("Strip").At(Anchor::CENTER, 0, 88));
    screen._roulette->OnItemDetermined.Listen(screen,
                                              [&screen](const ItemPtr& item) { screen.HandleItemDetermined(item); });

    const auto controls = UiKit::Group(root, "Controls");
    screen._controls = controls;
    UiKit::WithIcon(UiKit::Button(UiKit::SafeArea(controls), "Назад", screen, &UI_CaseScene::ExitCase), "back")
        .At(Anchor::TOP_LEFT, Theme::PAGE_MARGIN, -Theme::PAGE_MARGIN);
    const Widget actions = UiKit::Row(controls).At(Anchor::CENTER, 0, -202);
    const auto open = UiKit::PrimaryButton(actions, "Открыть", screen, &UI_CaseScene::OpenCase);
    const auto buy = UiKit::PrimaryButton(actions, fmt::format("Купить за {}", container.cost()), screen,
                                          &UI_CaseScene::OpenBuyDialog);
    for (const ButtonWidget& button : {open, buy}) UiKit::CaptionOf(button.Size(420, 88)).FontSize(36);
    screen._openButton = open.Named("OpenButton");
    screen._buyButton = buy;

    const Widget preview = UiKit::Row(root).Named("Contents").At(Anchor::CENTER, 0, -392);
    for (const ItemInfo* info : container.itemInfos()) {
        UI_InventoryItem::Build(preview, "PreviewCell", UI_InventoryItem::Use::Preview)
            .Refresh(std::make_shared<Item>(*info));
    }

    screen._winItem = &WinItem::Build(root);
    screen._flash = UiKit::Box(root, Theme::CLEAR, "Flash").Fill();
    return screen;
}

}
