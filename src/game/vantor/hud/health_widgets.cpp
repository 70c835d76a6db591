/*
 * Ties HUD widgets to the tagged player's health events, and turns world widgets to face along the
 * main camera's view. The bar and the number are redrawn only when an event arrives, not every
 * frame.
 */
#include "game/vantor/hud/health_widgets.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "game/vantor/health/health_manager.h"
#include "game/vantor/tags.h"

namespace Vantor {

using namespace Engine;

void HealthBar::OnStart() {
    _healthManager = RequireTagged<HealthManager>(GetScene(), Tags::PLAYER);
    _healthManager->OnDamage.Listen(*this, [this] { Refresh(); });
    _healthManager->OnRestore.Listen(*this, [this] { Refresh(); });
    // The events tell only of changes, so the starting value has to be drawn by hand.
    Refresh();
}

// The bar takes a share and the text the plain number: 25 of 100 gives 0.25 and "25".
void HealthBar::Refresh() {
    const int health = _healthManager->Health();
    GetObject().Require<ProgressBar>().value =
        InverseLerp(0, static_cast<float>(_healthManager->maxHealth), static_cast<float>(health));
    healthcoutner->Format("{}", health);
}

void PlayerDamageScreenGFX::OnStart() {
    RequireTagged<HealthManager>(GetScene(), Tags::PLAYER).OnDamage.Listen(*this, [this] {
        GetObject().Require<Animator>().Play("DamageAnimation");
    });
}

void UI::Health_Bar::Billboard_Health_Bar::BillBoard::OnLateUpdate() {
    const Camera* camera = Camera::Main(GetWorld());
    if (camera) GetObject().SetRotation(LookRotation(camera->GetObject().Forward()));
}

}
