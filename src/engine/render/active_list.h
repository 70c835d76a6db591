#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace Engine {

// The running components of one type, oldest first. This is how the renderer finds what to draw.
template <class T>
struct ActiveList {
    std::vector<Handle<T>> members;
};

// The base of a component that is in its world's ActiveList<T> while it runs.
template <class T>
class Listed : public Component {
public:
    void OnEnable() override { Members().emplace_back(static_cast<T*>(this)); }
    void OnDisable() override {
        std::erase_if(Members(), [this](const Handle<T>& member) { return !member || member.Get() == this; });
    }

private:
    std::vector<Handle<T>>& Members() { return GetWorld().template Get<ActiveList<T>>().members; }
};

template <class T, class Visit>
void ForEachActive(World& world, LayerMask layers, Visit&& visit) {
    for (const Handle<T>& member : world.Get<ActiveList<T>>().members) {
        T* component = member.Get();
        if (component && (layers & LayerBit(component->GetObject().Layer()))) visit(*component);
    }
}

}
