#pragma once

#include "engine/platform/java_bridge.h"
#include "game/app/haptics/haptics_service.h"

namespace Orvandel::Haptics {

// Needs android.permission.VIBRATE in the manifest. The first failure switches it off for the rest of the run.
class AndroidHapticsService final : public HapticsServiceBase {
public:
    AndroidHapticsService(const Settings::ControlsSettingsService& settings, Engine::JavaBridge& java);

private:
    bool TryVibrate(int milliseconds) override;
    void Probe();
    void Vibrate(std::int64_t milliseconds);
    void Disable(const std::exception& reason);

    Engine::JavaBridge& _java;
    std::unique_ptr<Engine::JavaObject> _vibrator;
    int _apiLevel = 0;
};

}
