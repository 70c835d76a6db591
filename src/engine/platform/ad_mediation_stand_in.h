#pragma once

#include <array>
#include <optional>

#include "engine/platform/ad_mediation.h"
#include "engine/scene/world.h"

namespace Engine {

// Behaves as an advertising service would, where there is none. It draws nothing: a view shows what it says is playing.
// All its times are real seconds.
class AdMediationStandIn final : public AdMediation, public System {
public:
    static constexpr float LOAD_SECONDS = 1.5f;
    static constexpr float REWARDED_SECONDS = 5;
    static constexpr float INTERSTITIAL_SECONDS = 3;

    struct Playback {
        AdType type;
        float length;
        float secondsLeft;
    };

    explicit AdMediationStandIn(World& world) : _clock(world.GetClock()) {}

    void Initialize() override { _isInitialized = true; }
    bool IsReady(AdType type) const override { return _slots[static_cast<std::size_t>(type)].isLoaded; }
    void Show(AdType type) override;

    const std::optional<Playback>& Playing() const { return _playing; }
    // The player's close button. An interstitial also closes when its time is up.
    void Close();

    void OnPhase(FramePhase phase) override;

    bool failsToLoad = false;
    bool failsToShow = false;
    // The ad leaves the screen, but the game is never told.
    bool neverReportsClose = false;

private:
    struct Slot {
        bool isLoaded = false;
        float secondsToLoad = LOAD_SECONDS;
    };

    void Load(AdType type, float seconds);
    void Play(float seconds);

    const Clock& _clock;
    std::array<Slot, 2> _slots;
    std::optional<Playback> _playing;
    bool _isInitialized = false;
};

}
