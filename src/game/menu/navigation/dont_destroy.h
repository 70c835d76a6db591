#pragma once

#include "engine/scene/world.h"

namespace Orvandel {

// The first object of a name survives every scene load; later copies remove themselves.
class DontDestroy final : public Engine::Component {
public:
    void OnStart() override {
        for (const DontDestroy* other : GetWorld().PersistentScene().FindAll<DontDestroy>()) {
            if (other != this && other->GetObject().Name() == GetObject().Name()) return GetObject().Destroy();
        }
        GetObject().KeepAcrossLoads();
    }
};

}
