#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/object.h"

namespace Engine {
class AudioSource;
class Camera;
}

namespace Vantor {

class AimAssist;
class CameraLook;
class CameraRayCast;
class FieldOfView;
class FirstPersonItemHeadbob;
class InputManager;
class PlayerController;
class UIManager;
struct InventoryObject;

// The rig in front of the camera. Its children are the weapon slots; it dips while it swaps the active one.
class ItemManager : public Engine::Component {
public:
    static constexpr int NO_ITEM = 9999;

    AimAssist* aimAssist = nullptr;
    FieldOfView* fieldOfView = nullptr;
    CameraLook* cameraLook = nullptr;
    CameraRayCast* cameraRayCast = nullptr;
    FirstPersonItemHeadbob* firstPersonItemHeadbob = nullptr;
    InputManager* inputManager = nullptr;
    UIManager* UIReference = nullptr;
    PlayerController* playerController = nullptr;

    Engine::Camera* secondaryCamera = nullptr;
    InventoryObject* playerInventory = nullptr;
    Engine::AudioSource* audioSource = nullptr;
    Engine::Curve itemSwitchAnimation;  // 1 is the whole dip
    float switchThreshhold = 0;         // the share of the curve's length after which the new item is out
    bool switching = false;
    std::vector<Engine::Object*> items;

    int CurrentItemIndex() const { return _currentItemIndex; }
    // Null before any is taken out.
    Engine::Object* CurrentItem() const;
    bool IsSwapPending() const { return switching && !_switched; }

    void ActivateItem(int index);
    void SwitchToItem(int index);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void AdvanceSwitch();

    float _switchRot = 0;
    float _switchTimer = 0;
    float _lerpTime = 0;
    int _switchIndex = 0;
    int _currentItemIndex = NO_ITEM;
    bool _switched = false;
};

}
