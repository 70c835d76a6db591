#pragma once

#include "game/menu/frame/menu_frame.h"

namespace Orvandel {

// Where the home page keeps room for other screens' widgets.
struct HomeSlots {
    Widget side;    // a column down the right: the profile, the pass summary, the promo field
    Widget footer;  // a column under the banner, as tall as its content: the quote
};

// The banner says what to do next: open what is waiting, play, or buy a first box.
HomeSlots BuildHomePage(const MenuFrame& frame);

}
