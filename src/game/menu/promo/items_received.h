#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/item.h"

namespace Orvandel {

class Confetti;

// The popup that shows what a promo code or a craft has given.
class UI_MenuGetItem final : public Engine::Component {
public:
    static UI_MenuGetItem& Build(Widget parent);

    void RefreshUIitem(ItemPtr item) { RefreshUIitem(ItemList{std::move(item)}); }
    void RefreshUIitem(ItemList items);
    void OpenMenu();
    void CloseMenu();

private:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Image* _panel = nullptr;
    Engine::ScrollView* _scroll = nullptr;
    Engine::VirtualGrid* _grid = nullptr;
    Confetti* _confetti = nullptr;
    ItemList _items;
};

}
