/*
 * Plays matches through the buttons, keys and focus events a player would use, and checks what
 * pausing, quitting and the ad on the way out do to play time, silver, sound, the HUD and the
 * scene. A test on PlayedMatch opens a map, which leaves it on the start screen, and calls Start
 * only if it needs running play. The last two tests leave the game out and drive the exit flow
 * alone, with a rig that decides when an ad closes and whether navigation is accepted.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/platform/ad_mediation_stand_in.h"
#include "game/app/loading/scene_flow_service.h"
#include "game/data/wallet/balance_manager.h"
#include "game/match/exit/match_exit_flow.h"
#include "game/match/pause/match_pause_service.h"
#include "game/match/played_match.h"
#include "game/match/screens/match_hud_views.h"
#include "game/player/touch/player_hud_input_view.h"

namespace Orvandel::Games::Match {
namespace {

using namespace Engine;
using Testing::PlayedMatch;

// Reads where the scene flow is heading rather than what has finished loading, so a test may ask
// right after a click.
bool IsOnMap(PlayedMatch& match) {
    return match.Get<Loading::SceneFlowService>().Target() == Loading::SceneFlowTarget::Map;
}

// The ten seconds count from the last resume that protected, in play time. The pauses fall at 3,
// 8, 12.5 and 13.1 seconds of play: the first protects, the next two come 5 and 9.5 seconds later
// and do not, and the last comes 10.1 seconds later and does.
TEST(Pause, AResumeProtectsThePlayerOnlyOnceInTenSecondsOfPlay) {
    PlayedMatch match;
    match.Open(GameMode::Run);
    match.Start();
    const struct {
        double playSeconds;
        bool protects;
    } resumes[] = {{3, true}, {5, false}, {4.5, false}, {0.6, true}};
    for (const auto& resume : resumes) {
        match.driver.Wait(resume.playSeconds);
        match.Tap(Key::Escape);
        // Longer than the ten seconds, so a window measured in real time would wrongly protect the
        // second resume.
        match.driver.Wait(11);
        match.Tap(Key::Escape);
        EXPECT_EQ(match.Player().IsInvulnerable(), resume.protects) << match.Director().PlayingSeconds();
    }
}

TEST(Pause, FocusLostInTheCountdownPausesWhenPlayBeginsAndOnlyThePlayerResumes) {
    PlayedMatch match;
    match.Open(GameMode::Run);
    const auto& pause = match.Get<MatchPauseService>();
    match.driver.Click("Старт");
    match.driver.Send(FocusEvent{false});
    // Splits the wait around the end of the countdown: after 2.5 seconds it still runs, after 3.5
    // play has begun, and the focus lost earlier must take effect then.
    match.driver.Wait(2.5);
    EXPECT_FALSE(pause.IsPaused());
    match.driver.Wait(1);
    EXPECT_TRUE(pause.IsPaused());

    match.driver.Send(FocusEvent{true});
    match.driver.Wait(1);
    // Regained focus alone must not resume: a second has passed and the play clock still stands at
    // zero. Only the click below ends the pause.
    EXPECT_EQ(match.Director().PlayingSeconds(), 0);
    match.driver.Click("Продолжить");
    EXPECT_FALSE(pause.IsPaused());
}

TEST(Pause, QuittingPaysTheScoreAndLeavesTimeAndSoundRunning) {
    PlayedMatch match;
    const int silver = match.Get<BalanceManager>().GetSilver();
    const AudioSystem& audio = match.driver.GetWorld().Get<AudioSystem>();
    match.Open(GameMode::Run);
    match.Start();
    match.driver.Wait(4.5);
    match.Tap(Key::Escape);
    EXPECT_TRUE(audio.IsPaused());

    match.driver.Click("В меню");
    match.driver.Click("Точно выйти?");
    match.FinishLoading();
    EXPECT_FALSE(IsOnMap(match));
    // The 4.5 seconds played are worth 4 silver, so the unfinished second pays nothing.
    EXPECT_EQ(match.Get<BalanceManager>().GetSilver(), silver + 4);
    EXPECT_FALSE(audio.IsPaused());
    // The clock and the audio system outlive the match, so a pause left on them would freeze or
    // mute the menu.
    EXPECT_EQ(match.Get<Clock>().TimeScale(), 1);
}

// Which HUD groups show, and whether the touch controls do: the groups of other modes never, and nothing outside
// unpaused play.
struct HudSighting {
    int shownGroups = 0;
    int royaleGroupsShown = 0;
    bool isTouchShown = false;
};

HudSighting SightHud(PlayedMatch& match) {
    HudSighting sighting;
    for (auto* view : match.GetScene().FindAll<MatchHudVisibilityView>(Search::IncludeInactive)) {
        // A group counts as shown only at full alpha, so one that is still fading counts as
        // hidden. Inactive objects are searched too, which keeps the count independent of how a
        // view hides itself.
        if (view->GetObject().Require<CanvasGroup>().alpha != 1) continue;
        ++sighting.shownGroups;
        if (std::ranges::count(view->OnlyInModes(), GameMode::Royale) > 0) ++sighting.royaleGroupsShown;
    }
    auto& touch = match.Get<Player::Input::PlayerHudInputView>();
    sighting.isTouchShown = touch.GetObject().Require<Canvas>().IsEnabled();
    return sighting;
}

TEST(Pause, TheHudShowsOnlyInUnpausedPlayAndTheTouchControlsOnlyOnAPhone) {
    for (const RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::Android}) {
        const bool isPhone = platform == RuntimePlatform::Android;
        PlayedMatch match(platform);
        match.Open(GameMode::Run);
        const HudSighting warmUp = SightHud(match);
        EXPECT_EQ(warmUp.shownGroups, 0);
        EXPECT_FALSE(warmUp.isTouchShown);

        match.Start();
        // Sighted with no further step after Start, so the HUD has to be up by the first frame of
        // play. The count is kept to compare with the one after the resume.
        const HudSighting play = SightHud(match);
        EXPECT_GT(play.shownGroups, 0);
        EXPECT_EQ(play.royaleGroupsShown, 0);
        EXPECT_EQ(play.isTouchShown, isPhone);

        auto& pause = match.Get<MatchPauseService>();
        ASSERT_TRUE(pause.TryPause(&match));
        const HudSighting paused = SightHud(match);
        EXPECT_EQ(paused.shownGroups, 0);
        EXPECT_FALSE(paused.isTouchShown);

        ASSERT_TRUE(pause.TryResume(&match));
        EXPECT_EQ(SightHud(match).shownGroups, play.shownGroups);
        EXPECT_EQ(SightHud(match).isTouchShown, isPhone);
    }
}

TEST(MatchExit, TheStartScreenNeverShowsAnAd) {
    PlayedMatch match(RuntimePlatform::Android);
    match.Open(GameMode::Run);
    // At a chance of 1 the roll cannot be what holds the ad back. Get resolves through the active
    // scene, so this comes after Open.
    match.Get<MatchSettings>().InterstitialChance = 1;
    match.driver.Wait(2);
    // Without this check the test would also pass when no ad had been ready to show.
    ASSERT_TRUE(match.Get<IInterstitialAds>().IsReady());

    match.driver.Click("В меню");
    EXPECT_FALSE(IsOnMap(match));
}

TEST(MatchExit, OnAPhoneTheWayToTheMenuLeadsThroughAnAd) {
    PlayedMatch match(RuntimePlatform::Android);
    match.Open(GameMode::Run);
    match.Get<MatchSettings>().InterstitialChance = 1;
    match.Start();
    match.Player().PlayerCaught(nullptr);

    match.driver.Click("В меню");
    match.driver.Wait(1);
    // The ad is still open after a second, and the scene flow must not leave the map until it is
    // closed.
    EXPECT_TRUE(IsOnMap(match));
    match.driver.Click("#CloseAd");
    match.driver.UntilVisible("Инвентарь", 5);
}

TEST(MatchExit, AnAdThatNeverClosesIsSkippedAndItsLateCloseDoesNothing) {
    PlayedMatch match(RuntimePlatform::Android);
    auto& ads = match.driver.GetWorld().Get<AdMediationStandIn>();
    ads.neverReportsClose = true;
    match.Open(GameMode::Run);
    match.Get<MatchSettings>().InterstitialChance = 1;
    match.Start();
    match.Player().PlayerCaught(nullptr);

    match.driver.Click("Ещё раз");
    // The exit gives up on the ad between 59 and 61 seconds: here the results must still stand,
    // and the log line must follow within two more.
    match.driver.Wait(59);
    EXPECT_EQ(match.Director().Phase(), MatchPhase::Results);
    match.driver.UntilLogged("Реклама не закрылась вовремя", 2);
    match.FinishLoading();

    // The handle turns false once its object is destroyed, so it exposes a second reload set off
    // by the late close event.
    const Handle<PlayerControllerManager> replayed(match.Player());
    ads.InterstitialClosed.Raise();
    match.driver.Wait(1);
    EXPECT_TRUE(replayed);
    EXPECT_TRUE(match.driver.IsVisible("Старт"));
}

// Stands in for both the ads and the navigator. Show merely stores the callback, so a test closes
// an ad by calling it, even late or twice. The flow is declared last because it is built from the
// settings and clock above it.
struct ExitRig : IInterstitialAds, IMatchExitNavigator {
    bool IsReady() const override { return hasAd; }
    void Show(std::function<void()> onFinished) override { shown.push_back(std::move(onFinished)); }
    bool CanReload() const override { return true; }
    bool TryNavigate(Sender, MatchExitTarget target) override {
        targets.push_back(target);
        return accepts;
    }

    bool hasAd = true;
    bool accepts = true;
    std::vector<std::function<void()>> shown;
    std::vector<MatchExitTarget> targets;
    MatchSettings settings;
    Clock clock;
    MatchExitFlow flow{*this, *this, settings, clock};
};

// The default chance is what puts the limit between the rolls: 0.49 shows the ad, 0.5 does not.
// With no ad ready, even a roll of 0 leaves at once.
TEST(MatchExit, ShowsAReadyAdOnlyBelowTheChanceAndLeavesOnce) {
    const struct {
        bool hasAd;
        float roll;
        bool showsAd;
    } cases[] = {{true, 0.49f, true}, {true, 0.5f, false}, {false, 0, false}};
    for (const auto& c : cases) {
        ExitRig rig;
        rig.hasAd = c.hasAd;
        EXPECT_TRUE(rig.flow.TryExit(nullptr, MatchExitTarget::Again, c.roll));
        // A roll of 1 would skip the ad and navigate immediately, so if this second exit were
        // accepted, Menu would turn up among the targets.
        EXPECT_FALSE(rig.flow.TryExit(nullptr, MatchExitTarget::Menu, 1));
        EXPECT_EQ(rig.targets.empty(), c.showsAd);
        for (const auto& close : rig.shown) close();
        EXPECT_EQ(rig.targets, std::vector{MatchExitTarget::Again});
    }
}

TEST(MatchExit, ARefusedExitCanBeTriedAgainAndIgnoresTheOlderAd) {
    ExitRig rig;
    rig.accepts = false;
    rig.flow.TryExit(nullptr, MatchExitTarget::Again, 0);
    // Closing the ad triggers the navigation, which the rig refuses, and that must free the flow
    // for another try.
    rig.shown[0]();
    EXPECT_FALSE(rig.flow.IsExiting());

    EXPECT_TRUE(rig.flow.TryExit(nullptr, MatchExitTarget::Menu, 0));
    // Closes the first ad again while the second is pending. The target count stays at the one
    // refused attempt, so an old callback cannot complete a newer exit.
    rig.shown[0]();
    EXPECT_EQ(rig.targets.size(), 1u);
    rig.shown[1]();
    EXPECT_EQ(rig.targets.back(), MatchExitTarget::Menu);
}

}
}
