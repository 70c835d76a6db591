/*
 * Holds the two components of the royale HUD. The first only shows the text that the presenter
 * sends through IRoyaleHudView, while the second listens for silver on its own, without a
 * presenter.
 */
#pragma once

#include "engine/assets/audio_clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/match/royale/royale_hud_presenter.h"

namespace Orvandel::Games::Royale {

class RoyaleHudView : public Engine::Component, public IRoyaleHudView {
public:
    RoyaleHudView(Engine::CanvasGroup& waveBanner, Engine::Text& waveText, Engine::Text& towersText,
                  const Engine::AudioClip* waveSound)
        : _waveBanner(waveBanner), _waveText(waveText), _towersText(towersText), _waveSound(waveSound) {}

    void ShowWave(std::string_view text) override;
    void SetTowers(std::string_view text) override { _towersText.SetText(text); }
    void Hide() override;

    void OnCreate() override;

private:
    // An undisturbed banner lasts 0.3 + 2 + 0.4 = 2.7 seconds; the next wave or Hide cuts it
    // short.
    static constexpr float WAVE_FADE_IN_SECONDS = 0.3f;
    static constexpr float WAVE_HOLD_SECONDS = 2;
    static constexpr float WAVE_FADE_OUT_SECONDS = 0.4f;
    static constexpr float VISIBLE_ALPHA = 1;
    static constexpr float HIDDEN_ALPHA = 0;

    // The widgets are held by reference, so they must outlive this component.
    Engine::CanvasGroup& _waveBanner;
    Engine::Text& _waveText;
    Engine::Text& _towersText;
    const Engine::AudioClip* _waveSound;
};

// The silver earned on the towers so far.
class UI_RoyaleRewardCounter : public Engine::Component {
public:
    explicit UI_RoyaleRewardCounter(Engine::Text& text) : _text(text) {}

    // Gives the counter a figure before the first hit, since the event is raised only on damage.
    void OnCreate() override { Refresh(0); }
    void OnEnable() override;
    // Ends what OnEnable began, so a disabled counter is not refreshed.
    void OnDisable() override { _rewards.Reset(); }

private:
    void Refresh(int silver) { _text.Format("{}", silver); }

    Engine::Text& _text;
    Engine::Subscription _rewards;
};

}
