#pragma once

#include "engine/scene/component.h"

namespace Orvandel {

// Raises a tower where its object stands, as tall as the room above allows. It waits for its start to do so, because
// only then can the ceiling be measured.
class TowerSite : public Engine::Component {
public:
    explicit TowerSite(int towerHealth) : _towerHealth(towerHealth) {}

    void OnStart() override;

private:
    int _towerHealth;
};

}
