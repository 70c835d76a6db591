/*
 * Registers the controls services, choosing the control scheme and the haptics implementation by
 * platform while it installs.
 */
#include "game/app/settings/controls_installer.h"

#include "game/app/haptics/android_haptics_service.h"

namespace Orvandel {

void InstallControls(Engine::Container& container) {
    using namespace Haptics;
    using namespace Settings;
    using Platform::ControlSchemeService;

    // Resolved right here and not on demand, so Platform must be bound before this function runs.
    const auto& platform = container.Resolve<Engine::Platform>();
    container.BindValue(ControlSchemeService(Platform::ControlSchemeRules::Pick(platform.IsMobile())));
    container.Bind<PreferencesSettingsStore, Engine::Preferences>().As<IControlsSettingsStore>();
    container.Bind<ControlsSettingsService, IControlsSettingsStore, ControlSchemeService>().Eager();

    // Both branches bind IHapticsService, so its users need no platform test of their own.
    if (HapticsRules::IsAndroidDevice(platform.kind)) {
        container.Bind<AndroidHapticsService, ControlsSettingsService, Engine::JavaBridge>()
            .As<IHapticsService>()
            .Eager();
    } else {
        container.Bind<NullHapticsService, ControlsSettingsService>().As<IHapticsService>().Eager();
    }
}

}
