/*
 * Checks the platform once, on creation, and where ads are unsupported disables either the given
 * button or the whole object.
 */
#include "game/app/ads/hide_without_ads_view.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/app/ads/ads_platform_rules.h"

namespace Orvandel::Ads {

void HideWithoutAdsView::OnCreate() {
    if (Platform::AdsPlatformRules::IsSupported(GetWorld().Get<Engine::Platform>().kind)) return;
    if (_onlyButton) {
        _onlyButton->SetEnabled(false);
    } else {
        GetObject().SetActive(false);
    }
}

}
