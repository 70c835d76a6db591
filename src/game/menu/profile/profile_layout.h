#pragma once

#include "game/menu/home/home_page.h"
#include "game/menu/profile/avatar_picker.h"
#include "game/menu/statistics/statistics_screen.h"

namespace Orvandel {

struct ProfileParts {
    UI_ChangeAvatartMenu& avatars;
    UI_Statistic& statistics;
};

// The profile page with the statistics, the avatar picker, the player in the top bar and on the home page, the quote.
ProfileParts BuildProfile(const MenuFrame& frame, const HomeSlots& home);

}
