#pragma once

#include "game/menu/frame/menu_frame.h"

namespace Orvandel {

class UI_InventoryManager;

struct ShopParts {
    Widget header;  // what is added stands on the right
    // The opening screens and nothing else, in catalog order: a container's `idChildScene` is its screen's index.
    Engine::Object& scenesCases;
    Engine::Object& scenesBoxes;
};

// A tile and an opening screen for every case and box of the catalog.
ShopParts BuildShop(const MenuFrame& frame, UI_InventoryManager& inventoryView);

}
