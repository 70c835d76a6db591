#pragma once

#include <functional>

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/catalog/item.h"

namespace Orvandel {

class InventoryManager;
class SwitcherManager;
class WinItem;
struct MenuFrame;

// The pop-up of actions for a tapped cell or tile. Positions are screen pixels.
class UI_ContextMenu final : public Engine::Component {
public:
    static inline Engine::Handle<UI_ContextMenu> instance;

    // The parents of the opening screens.
    Engine::Object* scenesCases = nullptr;
    Engine::Object* scenesBoxes = nullptr;
    // The crafting page is about to be shown, for this rarity.
    Engine::Event<TypeRare> CraftRequested;

    static UI_ContextMenu& Build(const MenuFrame& frame);
    void Construct(GameCaseDataConfig& catalog, InventoryManager& inventory);

    // Owned things.
    void ContextMenuItem(ItemPtr item, Engine::Vec2 pos, bool showBuyButton);
    void ContextMenuItemCase(ItemPtr item, Engine::Vec2 pos) { OfferOpening(*scenesCases, std::move(item), pos); }
    void ContextMenuItemBox(ItemPtr item, Engine::Vec2 pos) { OfferOpening(*scenesBoxes, std::move(item), pos); }
    // Shop tiles.
    void ContextMenuCase(const ICaseInfo& caseInfo, Engine::Vec2 pos);
    void ContextMenuBoxes(const IBoxInfo& boxInfo, Engine::Vec2 pos);

    void InspectItem(ItemPtr item, bool showBuyButton);
    void CraftItem(TypeRare typeRare);
    bool IsOpen() const { return _popup->GetObject().IsActive(); }

    void OnLateUpdate() override;

private:
    struct Entry {
        Engine::Button* button = nullptr;
        std::function<void()> action;
    };

    void OfferOpening(Engine::Object& screens, ItemPtr item, Engine::Vec2 pos);
    void Offer(Entry& entry, std::function<void()> action);
    void ShowAt(Engine::Vec2 pos);
    void OffAllButtons();
    void Hide();
    // In open mode with an owned container, else in buy mode.
    void ShowScreen(Engine::Object& screens, int idChildScene, ItemPtr owned);

    const GameCaseDataConfig* _catalog = nullptr;
    InventoryManager* _inventory = nullptr;
    SwitcherManager* _switcher = nullptr;
    WinItem* _winMenu = nullptr;

    Engine::UiRect* _popup = nullptr;
    // A shop tile's yellow action is Buy, so it has a plain Inspect of its own.
    Entry _openCase, _buy, _inspectContainer, _inspect, _apply, _craft, _sell;
    std::uint64_t _shownFrame = 0;
};

}
