#pragma once

#include "engine/storage/files.h"
#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/item.h"

namespace Orvandel {

class GameCaseDataConfig;
class InventoryManager;
class RouletteCase;
class StatisticManager;
class TaskManager;
class UI_InventoryManager;
class WinItem;

// The opening screen of one case or box. It covers the whole menu.
class UI_CaseScene final : public Engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.2f;

    Engine::CanvasGroup* canvasGroup = nullptr;

    static UI_CaseScene& Build(Widget parent, UI_InventoryManager& inventoryView);
    void Construct(GameCaseDataConfig& catalog, InventoryManager& inventory, StatisticManager& statistics,
                   TaskManager& tasks);

    void Refresh(const ICaseInfo& info);
    void Refresh(const IBoxInfo& info);
    // True offers Open, false Buy.
    void RefreshState(bool mode);
    // The owned container that Open spends.
    void SettInfoItem(ItemPtr item);
    void OpenCase();
    void ExitCase();

    void OnEnable() override;

private:
    void ShowContainer(const LootContainerConfig& container, std::string_view kind, std::string_view coin);
    void PopulatePreview(const LootContainerConfig& container);
    void OfferAction(const Engine::Button* action);
    void OpenBuyDialog();
    void CountOpening();
    void HandleItemDetermined(const ItemPtr& item);
    void ShowPrize(const ItemPtr& item);

    const GameCaseDataConfig* _catalog = nullptr;
    InventoryManager* _inventory = nullptr;
    StatisticManager* _statistics = nullptr;
    TaskManager* _tasks = nullptr;
    UI_InventoryManager* _inventoryView = nullptr;

    Engine::Image* _fon = nullptr;
    Engine::Image* _imageIcon = nullptr;
    Engine::Text* _textTitle = nullptr;
    Engine::Object* _containerPrev = nullptr;
    Engine::Text* _textPrice = nullptr;
    Engine::Image* _coin = nullptr;
    Engine::Button* _continueButton = nullptr;
    Engine::Button* _buyButton = nullptr;
    Engine::Button* _openButton = nullptr;
    Engine::CanvasGroup* _controls = nullptr;
    Engine::Image* _flash = nullptr;
    RouletteCase* _roulette = nullptr;
    WinItem* _winItem = nullptr;

    // Exactly one of these two is set.
    const ICaseInfo* _caseInfo = nullptr;
    const IBoxInfo* _boxInfo = nullptr;
    ItemPtr _caseInfoItem;
    // From the press to the prize, so that a kill during the spin leaves the container unopened.
    Engine::CommitHold _openingHold;
};

}
