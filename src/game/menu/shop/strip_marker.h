#pragma once

#include "engine/scene/component.h"

namespace Orvandel {

class UI_InventoryItem;

// The marker over a strip: it remembers the cell that came under it last, and ticks for each new one.
class DetectionItem final : public Engine::Component {
public:
    const UI_InventoryItem* cell = nullptr;

    void Enter(const UI_InventoryItem& entered);
};

// Slides a strip in from the right whenever its screen is shown.
class ScrollPanelItems final : public Engine::Component {
public:
    void OnEnable() override;
};

}
