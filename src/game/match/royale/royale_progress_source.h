/*
 * Tells the royale HUD how the mode is going: the events say when to look, the getters give the
 * current tower counts.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/core/sender.h"

namespace Orvandel::Games::Royale {

class IRoyaleProgressSource {
public:
    Engine::Event<int, int> OnWaveStarted;  // the wave's number and its size
    Engine::Event<Engine::Sender> OnTowersChangedEvent;

    virtual int TowersDestroyed() const = 0;
    virtual int TowersTotal() const = 0;

protected:
    ~IRoyaleProgressSource() = default;
};

}
