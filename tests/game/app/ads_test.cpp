#include <gtest/gtest.h>

#include "engine/platform/ad_mediation_stand_in.h"
#include "game/app/ads/ads_layout.h"
#include "game/app/ads/cas_ads_manager.h"
#include "game/app/ads/hide_without_ads_view.h"
#include "game/app/bare_game.h"
#include "game/data/content/app_config.h"
#include "game/data/wallet/balance_manager.h"

namespace Orvandel {
namespace {

using Engine::AdMediationStandIn;
using Engine::RuntimePlatform;

void BuildAdButtons(Widget page) {
    const Widget column = UiKit::Column(page);
    BuildAdsButton(column, page, Currency::Gold);
    BuildAdsButton(column, page, Currency::Silver);
}

class PhoneAds : public testing::Test {
protected:
    PhoneAds() {
        game.Boot(BuildAdButtons);
        WaitForAnAd();
    }

    void WaitForAnAd() { game.Wait(AdMediationStandIn::LOAD_SECONDS + 0.1); }
    void WatchToTheEnd() { game.Wait(AdMediationStandIn::REWARDED_SECONDS + 0.1); }

    // The game must stay first: the references below are taken from it during construction, before
    // the constructor body boots the menu.
    Testing::BareGame game{RuntimePlatform::Android};
    AdMediationStandIn& standIn = game.GetWorld().Get<AdMediationStandIn>();
    CASAdsManager& ads = *CASAdsManager::Instance();
    BalanceManager& balance = game.Get<BalanceManager>();
};

TEST_F(PhoneAds, OnlyAnAdWatchedToItsEndPaysAndInItsOwnCurrency) {
    game.Click("#GoldForAd");
    game.Click("#CloseAd");
    WatchToTheEnd();
    EXPECT_EQ(balance.GetGold(), 0);

    game.Click("#SilverForAd");
    WatchToTheEnd();
    game.Click("#CloseAd");
    game.Click("Отлично");
    EXPECT_EQ(balance.GetGold(), 0);
    EXPECT_EQ(balance.GetSilver(), game.Get<AppConfig>().silverForAd);

    game.Click("#GoldForAd");
    WatchToTheEnd();
    // Twice the ad's length passes with no click on the close button, and the balance must still
    // hold exactly one reward.
    WatchToTheEnd();
    EXPECT_EQ(balance.GetGold(), game.Get<AppConfig>().goldForAd);
}

TEST_F(PhoneAds, ARewardedAdThatFailsPaysNothingAndTheNextOneWorks) {
    // Each callback adds a different power of ten, so the sum tells which ones ran: the final 1
    // means only the third did, while 101 would mean the first paid as well.
    int rewards = 0;
    // Loading has to fail along with showing, or a replacement ad could be ready by the second
    // attempt and the "not loaded" message would not appear.
    standIn.failsToShow = standIn.failsToLoad = true;
    ads.ShowRewarded([&] { rewards += 100; });
    EXPECT_TRUE(game.GetLog().Contains("Ошибка показа Rewarded: "));
    WaitForAnAd();
    ads.ShowRewarded([&] { rewards += 10; });
    EXPECT_TRUE(game.GetLog().Contains("Rewarded реклама еще не загружена."));

    standIn.failsToShow = standIn.failsToLoad = false;
    WaitForAnAd();
    ads.ShowRewarded([&] { rewards += 1; });
    WatchToTheEnd();
    EXPECT_EQ(rewards, 1);
}

TEST_F(PhoneAds, AnInterstitialFinishesExactlyOnceHoweverItEnds) {
    int finishes = 0;
    const auto show = [&] { ads.ShowInterstitial([&] { ++finishes; }); };
    show();
    game.Step();
    EXPECT_TRUE(game.IsVisible("заглушка"));
    EXPECT_EQ(finishes, 0);
    game.Click("#CloseAd");
    EXPECT_EQ(finishes, 1);

    show();
    // No frame runs between the call and this check, so with no ad ready the callback has to run
    // inside the call itself. A caller waiting for it to go on is not left hanging.
    EXPECT_EQ(finishes, 2) << "none is ready yet";

    WaitForAnAd();
    show();
    game.Wait(AdMediationStandIn::INTERSTITIAL_SECONDS + 0.1);
    EXPECT_EQ(finishes, 3);
    EXPECT_FALSE(game.IsVisible("заглушка"));

    standIn.failsToShow = true;
    show();
    EXPECT_EQ(finishes, 4);
}

TEST_F(PhoneAds, ASecondFacadeDestroysItself) {
    const Engine::Handle<CASAdsManager> second = game.GetWorld().ActiveScene().CreateObject("Ads").Add<CASAdsManager>();
    game.Step();
    // The handle tests false once its component is gone, which is checked after one frame.
    EXPECT_FALSE(second);
    EXPECT_EQ(CASAdsManager::Instance(), &ads);
}

TEST(Ads, TheDesktopHasNoAdsAndNoAdButtons) {
    for (const RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::LinuxEditor}) {
        // Of the two platforms only the editor is expected to have ads, so each check below runs
        // once with either answer.
        const bool hasAds = platform == RuntimePlatform::LinuxEditor;
        Testing::BareGame game(platform);
        int clicks = 0;
        game.Boot([&](Widget page) {
            BuildAdButtons(page);
            UiKit::Button(page, "Пропустить").At(Anchor::TOP).Add<Ads::HideWithoutAdsView>();
            const auto kept = UiKit::Button(page, "Сменить").Fill({0, 900, 0, 0}).OnClick([&] { ++clicks; });
            // Given a button, the view leaves it visible without ads but no longer clickable. The
            // button above, added without one, disappears instead.
            kept.Add<Ads::HideWithoutAdsView>(kept.Get());
        });
        game.Wait(2);
        game.ClickAt({640, 700});

        EXPECT_EQ(CASAdsManager::Instance()->IsRewardedReady(), hasAds);
        EXPECT_EQ(CASAdsManager::Instance()->IsInterstitialReady(), hasAds);
        EXPECT_EQ(game.IsVisible("За рекламу"), hasAds);
        EXPECT_EQ(game.IsVisible("Пропустить"), hasAds);
        EXPECT_TRUE(game.IsVisible("Сменить"));
        EXPECT_EQ(clicks, hasAds ? 1 : 0);
    }
}

}
}
