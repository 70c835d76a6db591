/*
 * Adds each frame's time to the saved total and rewrites the text when the whole minute changes:
 * 3725 seconds is minute 62, shown as 1 hour and 2 minutes.
 */
#include "game/menu/statistics/play_time.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/text.h"
#include "game/data/statistics/statistic_save.h"

namespace Orvandel {

void UI_Time::OnUpdate() {
    _statisticSave->gameTime += GetClock().DeltaTime();
    const double minutes = std::floor(_statisticSave->gameTime / 60);
    if (minutes == _lastMinutes) return;
    _lastMinutes = minutes;
    TimeText->Format("{:.0f} ч, {:.0f} м", std::floor(minutes / 60), std::fmod(minutes, 60));
}

}
