/*
 * Finds the shared systems once for the weapons below it and swaps the active slot under cover of
 * a dip. `SwitchToItem` only starts the swap; `AdvanceSwitch` then follows the curve, activates
 * the new item part of the way through and clears `switching` at the end. Guns do not fire while
 * that flag is set.
 */
#include "game/vantor/items/item_manager.h"

#include "engine/core/clock.h"
#include "game/vantor/camera/aim_assist.h"
#include "game/vantor/camera/camera_look.h"
#include "game/vantor/camera/camera_ray_cast.h"
#include "game/vantor/hud/weapon_hud.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/items/arm_motion.h"
#include "game/vantor/movement/player_controller.h"
#include "game/vantor/tags.h"

namespace Vantor {

using namespace Engine;

namespace {
constexpr float DIP_DEGREES = 45;
}

void ItemManager::OnCreate() {
    playerController = &RequireTagged<PlayerController>(GetScene(), Tags::PLAYER);
    // The scene may carry either tag; the first wins if both are there.
    const char* uiTag = GetScene().FindWithTag(Tags::UI_MANAGER) ? Tags::UI_MANAGER : Tags::UI_REFERENCE;
    UIReference = &RequireTagged<UIManager>(GetScene(), uiTag);
    inputManager = &RequireTagged<InputManager>(GetScene(), Tags::INPUT_MANAGER);
    aimAssist = GetObject().GetInParent<AimAssist>();
    fieldOfView = GetObject().GetInParent<FieldOfView>();
    cameraLook = GetObject().GetInParent<CameraLook>();
    cameraRayCast = GetObject().GetInParent<CameraRayCast>();
    firstPersonItemHeadbob = GetObject().GetInParent<FirstPersonItemHeadbob>();
}

void ItemManager::OnStart() {
    for (const auto& child : GetObject().Children()) items.push_back(child.get());
    // The last key's time is the length of the swap. A curve without keys leaves it at 0.
    if (!itemSwitchAnimation.Keys().empty()) _lerpTime = itemSwitchAnimation.Keys().back().time;
}

Object* ItemManager::CurrentItem() const {
    // `NO_ITEM` lies past the end of the list and so gives null.
    return _currentItemIndex < std::ssize(items) ? items[_currentItemIndex] : nullptr;
}

void ItemManager::ActivateItem(int index) {
    // Visits every slot, so the others are switched off in the same pass.
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        if (slot == index) _currentItemIndex = index;
        items[slot]->SetActive(slot == index);
    }
}

void ItemManager::SwitchToItem(int index) {
    if (index == _currentItemIndex) return;
    // Starting over also covers a call in the middle of another swap: the dip begins again with
    // the new target.
    _switchTimer = 0;
    _switched = false;
    _switchIndex = index;
    switching = true;
}

void ItemManager::OnUpdate() {
    if (switching) AdvanceSwitch();
    GetObject().SetLocalRotation(Euler(_switchRot, 0, 0));
}

void ItemManager::AdvanceSwitch() {
    _switchTimer += GetClock().DeltaTime();
    // With a curve of 0.6 seconds and a threshold of 0.5 the item changes on the first frame past
    // 0.3. `_switched` keeps it from being activated again on later frames.
    if (_switchTimer > _lerpTime * switchThreshhold && !_switched) {
        ActivateItem(_switchIndex);
        _switched = true;
    }
    if (_switchTimer > _lerpTime) {
        // Set back before the curve is read below, so the rig comes to rest at the curve's value
        // for time 0.
        _switchTimer = 0;
        switching = false;
    }
    _switchRot = itemSwitchAnimation.Evaluate(_switchTimer) * DIP_DEGREES;
}

}
