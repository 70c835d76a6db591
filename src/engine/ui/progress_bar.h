#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

// Stretches a child over a share of its width. Unlike an image's linear fill, the bar keeps its rounded end.
class ProgressBar : public UiComponent {
public:
    float value = 0;  // 0 to 1
    Graphic* fill = nullptr;

    void Refresh(const UiPlacement& placement, float seconds) override;
};

}
