/*
 * Checks after the frame's updates whether the aimed weapon has reached its aim position, and
 * swaps model and lens on a change.
 */
#include "game/vantor/hud/scope_view.h"

#include "game/vantor/items/first_person_aim.h"

namespace Vantor {

namespace {
constexpr float AT_THE_EYE = 0.02f;  // metres
}

void ScopeView::OnLateUpdate() {
    Show(_aim.isAiming && glm::distance(_aim.GetObject().LocalPosition(), _aim.aimPosition) < AT_THE_EYE);
}

void ScopeView::Show(bool isScoped) {
    // `OnLateUpdate` calls this every frame.
    if (!_lens || _lens->IsActiveSelf() == isScoped) return;
    _lens->SetActive(isScoped);
    _aim.ShowFirstPersonItemGFX(isScoped);
}

}
