/*
 * On desktop, gives the scroll views found under the object one common wheel sensitivity when it
 * starts.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"
#include "game/app/settings/control_scheme.h"

namespace Orvandel::UI {

// Sets the mouse wheel's pace for every list under its object.
class DesktopScrollSpeed final : public Engine::Component {
public:
    static constexpr float DESKTOP_WHEEL_SENSITIVITY = 60;

    // Must run before OnStart; the scheme is read once, so a later change has no effect.
    void Construct(Platform::ControlSchemeService& scheme) { _isDesktop = scheme.IsDesktop(); }

    void OnStart() override {
        if (!_isDesktop) return;
        // Inactive lists are included, or one hidden at the start would keep its own pace.
        for (auto* view : GetObject().GetAllInChildren<Engine::ScrollView>(Engine::Search::IncludeInactive)) {
            view->scrollSensitivity = DESKTOP_WHEEL_SENSITIVITY;
        }
    }

private:
    bool _isDesktop = false;
};

}
