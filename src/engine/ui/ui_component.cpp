/*
 * Ties a component to its object's rectangle, joining the rectangle's parts when created and
 * leaving them when destroyed.
 */
#include "engine/ui/ui_component.h"

#include "engine/scene/object.h"

namespace Engine {

UiRect& UiComponent::GetRect() const {
    if (!_rect) _rect = GetObject().Get<UiRect>();
    if (!_rect) _rect = &GetObject().Add<UiRect>();
    return *_rect;
}

void UiComponent::OnCreate() {
    GetRect()._parts.push_back(this);
}

void UiComponent::OnDestroy() {
    std::erase(GetRect()._parts, this);
}

}
