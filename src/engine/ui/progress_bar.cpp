/*
 * Sets the fill's width; a value below 0 or NaN gives none.
 */
#include "engine/ui/progress_bar.h"

namespace Engine {

void ProgressBar::Refresh(const UiPlacement&, float) {
    if (fill) fill->GetRect().Stretch({0, 0}, {value > 0 ? std::min(value, 1.0f) : 0, 1});
}

}
