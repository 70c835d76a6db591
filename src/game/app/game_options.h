#pragma once

#include <string>

namespace Orvandel {

// What the command line says about this run.
struct GameOptions {
    // A map to start on, skipping the menu; empty for an ordinary start.
    std::string startScene{};
    // Replaces the address at which promo codes are redeemed; empty keeps the game's own.
    std::string promoUrl{};
};

}
