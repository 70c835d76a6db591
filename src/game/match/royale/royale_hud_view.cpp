/*
 * Plays the wave banner as a fade in, a hold and a fade out, together with a sound, and connects
 * the silver counter to the manager whenever it is enabled.
 */
#include "game/match/royale/royale_hud_view.h"

#include "engine/audio/audio_system.h"
#include "engine/ui/ui_tweens.h"
#include "game/match/royale/royale_manager.h"

namespace Orvandel::Games::Royale {

using namespace Engine;

void RoyaleHudView::OnCreate() {
    _waveBanner.alpha = HIDDEN_ALPHA;
    GetWorld().Get<AudioSystem>().Preload(_waveSound, *this);
}

void RoyaleHudView::ShowWave(std::string_view text) {
    _waveText.SetText(text);
    // If a wave starts while the last banner is still showing, two sequences would otherwise write
    // the same alpha.
    GetTweens().Kill(_waveBanner);
    _waveBanner.alpha = HIDDEN_ALPHA;
    GetTweens()
        .MakeSequence(_waveBanner)
        .Append(UiTweens::Fade(_waveBanner, VISIBLE_ALPHA, WAVE_FADE_IN_SECONDS))
        .AppendInterval(WAVE_HOLD_SECONDS)
        .Append(UiTweens::Fade(_waveBanner, HIDDEN_ALPHA, WAVE_FADE_OUT_SECONDS));
    GetWorld().Get<AudioSystem>().PlayFlat(_waveSound);
}

void RoyaleHudView::Hide() {
    GetTweens().Kill(_waveBanner);
    GetObject().SetActive(false);
}

void UI_RoyaleRewardCounter::OnEnable() {
    // Without a manager the counter just keeps the figure it shows.
    if (auto* manager = GetScene().Find<RoyaleManager>(Search::IncludeInactive)) {
        _rewards = manager->OnRewardChanged.Subscribe([this](int silver) { Refresh(silver); });
    }
}

}
