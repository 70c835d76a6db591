#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "game/app/ads/cas_ads_manager.h"

namespace Orvandel::Ads {

// Shows a rewarded ad, or only logs the warning if none is ready. An owner that is gone by then gets no reward.
template <class Owner>
void OfferRewarded(Owner& owner, void (Owner::*reward)(), std::string_view notReadyWarning) {
    CASAdsManager* ads = CASAdsManager::Instance();
    if (!ads || !ads->IsRewardedReady()) return Engine::Log::Warning("{}", notReadyWarning);
    ads->ShowRewarded([handle = Engine::Handle(&owner), reward] {
        if (handle) (handle.Get()->*reward)();
    });
}

}
