/*
 * Fits the first-person weapon package onto a player who already has a body and a camera.
 * BuildWeaponRig makes the HUD first, then the movement state, the sounds, the camera aids and the
 * weapons, and last the loadout and the feeds; later steps look up what earlier ones added, so
 * their order matters. The arms and a second camera hang from the main camera, and under the arms
 * each weapon has a slot, which holds a sway object, which holds the model. BindVantorWeapons
 * registers the components and the services that work on them with the scene's container.
 */
#include "game/player/weapons/weapon_rig.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/video_memory.h"
#include "game/player/feeds/vantor_look_feed.h"
#include "game/player/feeds/vantor_motion_feed.h"
#include "game/player/feeds/vantor_weapon_input_feed.h"
#include "game/player/health/player_controller_manager.h"
#include "game/player/touch/player_hud_input_view.h"
#include "game/player/weapons/arsenal.h"
#include "game/player/weapons/combat_hud_layout.h"
#include "game/player/weapons/player_loadout.h"
#include "game/player/weapons/weapon_touch_presenters.h"
#include "game/vantor/camera/aim_assist.h"
#include "game/vantor/camera/camera_look.h"
#include "game/vantor/camera/camera_ray_cast.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/items/arm_motion.h"
#include "game/vantor/items/first_person_aim.h"
#include "game/vantor/items/gun.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/items/melee.h"
#include "game/vantor/items/weapon_stats.h"
#include "game/vantor/movement/air_modules.h"
#include "game/vantor/movement/collisions.h"
#include "game/vantor/movement/damage_manager.h"
#include "game/vantor/movement/default_movement.h"
#include "game/vantor/movement/ground_modules.h"
#include "game/vantor/movement/player_helpers.h"
#include "game/vantor/movement/player_state.h"

namespace Orvandel::Games::Player {
namespace {

using namespace Engine;
using namespace Vantor;

constexpr float ARMS_NEAR_CLIP = 0.02f;
constexpr float ARMS_FAR_CLIP = 40;  // beyond the end of a bullet's trail
const Vec3 FLASH_LIGHT{0.9f, 0.55f, 0.15f};

// For components that must be there to be found and read, but must not run by themselves.
template <class T>
T& AddDisabled(Object& object) {
    T& component = object.Add<T>();
    component.SetEnabled(false);
    return component;
}

template <class T>
T& AddTagged(Scene& scene, const char* tag) {
    Object& object = scene.CreateObject(tag);
    object.SetTag(tag);
    return object.Add<T>();
}

// The motor moves the body, so the package's own movement is there only for its state and its events.
void AddMovementState(Object& body, const PlayerBodySettings& settings) {
    AddDisabled<PlayerController>(body);
    auto& movement = AddDisabled<DefaultMovement>(body);
    movement.walkSpeed = settings.walkSpeed;
    movement.runSpeed = settings.runSpeed;
    AddDisabled<Gravity>(body);
    AddDisabled<Jumping>(body);
    AddDisabled<Crouching>(body);
    AddDisabled<Sliding>(body);
    AddDisabled<SlopeSliding>(body);
    AddDisabled<Climbing>(body);
    AddDisabled<PlayerRespawn>(body);
    // The reference is an empty child of the body, not the camera itself, so nothing done to it
    // moves the view.
    AddDisabled<SetCameraReferencePosition>(body).cameraReference = body.CreateChild("Camera Reference");
    body.Add<Collisions>();
    body.Add<PlayerState>();
    body.Add<SetTargetFrameRate>();
}

void AddFallDamageAndSounds(Object& body, const PlayerBodySettings& settings) {
    auto& damage = body.Add<DamageManager>();
    damage.fallDamage = settings.fallDamage;
    damage.fallDamageHeightThreshold = settings.fallDamageHeight;

    auto& source = body.Add<AudioSource>();
    auto& sfx = body.Add<SFXManager>();
    sfx.audioSource = &source;
    sfx.playerSFX = settings.sounds;
    AddDisabled<FootstepSFXTrigger>(body);
}

void AddCameraAids(Object& camera, const WeaponRigSettings& settings) {
    AddDisabled<CameraLook>(camera);
    camera.Add<CameraRayCast>().rayRange = settings.rayRange;
    camera.Add<AimAssist>().radius = settings.aimAssistRadius;
    camera.Add<FieldOfView>();
}

Camera& AddArmsCamera(Camera& main, const WeaponRigSettings& settings) {
    auto& camera = main.GetObject().CreateChild("Arms Camera").Add<Camera>();
    camera.fieldOfView = settings.fieldOfView;
    camera.nearClip = ARMS_NEAR_CLIP;
    camera.farClip = ARMS_FAR_CLIP;
    // This camera draws nothing but the arms' layer, and does so after the main camera. It clears
    // only the depth: the picture of the world stays, and a wall close to the player cannot cut
    // into the weapon.
    camera.cullingMask = LayerBit(Layers::FPS_ARMS);
    camera.depth = main.depth + 1;
    camera.clear = CameraClear::DepthOnly;
    return camera;
}

Object& AddSway(Object& slot, const WeaponRigSettings& settings) {
    auto& sway = slot.CreateChild("Sway").Add<FirstPersonSway>();
    sway.swayAmount = settings.swayAmount;
    sway.rotationClamp = settings.swayClamp;
    sway.lerpSpeed = settings.swaySpeed;
    sway.aimSwayMultiplier = settings.aimSwayMultiplier;
    sway.xSwayMultiplier = settings.swayWeights.x;
    sway.ySwayMultiplier = settings.swayWeights.y;
    sway.zSwayMultiplier = settings.swayWeights.z;
    return sway.GetObject();
}

// The clip's "flash" is how much the muzzle lights up the weapon and the hands.
void LightByFlash(Object& model, Animator& animator) {
    // The renderers are gathered once, here, so a part added to the model later would not light
    // up. Inactive parts are included, since they may be shown by the time of a shot.
    animator.BindValue("flash", [parts = model.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)](float flash) {
        // A flash of 0 gives (1, 1, 1), the material's plain look; a flash of 1 gives (1.9, 1.55,
        // 1.15), brighter and warmer.
        const Vec3 light = 1.0f + FLASH_LIGHT * flash;
        for (MeshRenderer* part : parts) part->material.color = {light.r, light.g, light.b};
    });
}

void AddWeapon(ItemManager& rig, const HeldWeapon& weapon, const WeaponRigSettings& settings) {
    const WeaponObject& item = weapon.item;
    // The clips are loaded while the rig is built, so that the first shot or reload need not wait
    // for a file.
    for (const AudioClip* clip : {item.fireSFX, item.reloadSFX, item.aimSFX, item.cancelAimSFX}) {
        rig.audioSource->Preload(clip);
    }

    Object& slot = rig.GetObject().CreateChild(item.name);
    // Slots start hidden. PlayerLoadout activates the first one, and only in an armed mode.
    slot.SetActive(false);
    Object& sway = AddSway(slot, settings);
    Object& model = AddModel(sway.CreateChild("Model"), weapon.model);
    auto& animator = model.Add<Animator>(weapon.animations);

    // Trails start from the slot's own position, so that is put at the muzzle, and the model hangs back from it.
    Object* muzzle = model.FindChild("Muzzle");
    // A model without a muzzle, as a blade may be, gets no offset: its slot then sits at the
    // model's own origin.
    const Vec3 toMuzzle = muzzle ? muzzle->LocalPosition() : Vec3(0);
    // The two offsets cancel out for the model. With the hip at (0.2, -0.2, 0.5) and the muzzle at
    // (0, 0.1, 0.6), the slot goes to (0.2, -0.1, 1.1) and the sway to (0, -0.1, -0.6), which puts
    // the model's origin back at the hip position.
    slot.SetLocalPosition(weapon.hipPosition + toMuzzle);
    sway.SetLocalPosition(-toMuzzle);

    slot.Add<ItemSettings>().item = &item;
    slot.Add<WeaponStats>();
    auto& aim = slot.Add<FirstPersonAim>();
    // The aim position is also given for the model's origin, so it needs the same offset as the
    // hip. Without it the weapon would be off by the muzzle's distance when aimed.
    aim.aimPosition = weapon.aimPosition + toMuzzle;
    aim.aimFieldOfView = weapon.aimFieldOfView;
    aim.aimSensitivityMultiplier = weapon.aimSensitivityMultiplier;
    aim.aimTransitionDuration = settings.aimTransitionDuration;

    if (item.weaponType == WeaponType::melee) {
        aim.holdAim = true;  // nothing would ever end a blade's aim
        slot.Add<Melee>();
        return;
    }
    auto& gun = slot.Add<Gun>();
    gun.gunAnimator = &animator;
    LightByFlash(model, animator);
    gun.MuzzleFlash = &muzzle->Add<ParticleSystem>(weapon.muzzleFlash);
}

ItemManager& AddHeldItems(Camera& camera, const Arsenal& arsenal) {
    Object& arms = camera.GetObject().CreateChild("Arms");
    arms.SetLayer(Layers::FPS_ARMS);
    // The animator and the headbob sit above the slots, so their motion carries whichever weapon
    // is out.
    arms.Add<Animator>(arsenal.armAnimations);
    arms.Add<FirstPersonItemHeadbob>();

    Object& slots = arms.CreateChild("Held Items");
    auto& rig = slots.Add<ItemManager>();
    rig.secondaryCamera = &AddArmsCamera(camera, arsenal.rig);
    // Must be set before the weapons are added, since AddWeapon preloads their clips through it.
    rig.audioSource = &slots.Add<AudioSource>();
    rig.itemSwitchAnimation = arsenal.rig.switchCurve;
    rig.switchThreshhold = arsenal.rig.switchThreshold;
    // The arsenal lasts for the whole run, so the match spends from a copy; otherwise the
    // ammunition used up in one match would be missing in the next.
    slots.Add<MatchAmmoLoadout>(arsenal.inventory, rig);
    // The order of the arsenal decides the slot numbers that weaponIndex and WeaponSwitchRules
    // count by.
    for (const HeldWeapon& weapon : arsenal.weapons) AddWeapon(rig, weapon, arsenal.rig);
    return rig;
}

// The camera leaves the body to show the catcher; the arms must not fly along.
void HideWhenCaught(Object& body, ItemManager& rig) {
    // PlayerLoadout is added to the rig only after this call. That works because the lambda looks
    // it up when the event arrives, not when it subscribes.
    body.Require<PlayerControllerManager>().OnPlayerCaughtEvent.Listen(rig, [&rig](auto&&) {
        rig.secondaryCamera->SetEnabled(false);
        rig.GetObject().Require<PlayerLoadout>().SetCombatUI(false);
    });
}

}

void BuildWeaponRig(Scene& scene, const PlayerRig& player, const WeaponRigSetup& setup) {
    const Arsenal& arsenal = scene.GetWorld().Get<Arsenal>();
    // Checked before anything is built. With five weapons, 0 to 4 pass and 5 throws; std::ssize is
    // signed, so the comparison is between signed numbers.
    if (setup.startingSlot < 0 || setup.startingSlot >= std::ssize(arsenal.weapons)) {
        throw ContentError(fmt::format("{}: there is no weapon slot {}", scene.Name(), setup.startingSlot));
    }
    Object& body = player.body;
    Camera& camera = player.camera;

    const bool isDesktop = scene.GetContainer().Resolve<Orvandel::Platform::ControlSchemeService>().IsDesktop();
    const CombatHud hud = BuildCombatHud(setup.hud, arsenal.damageFlash, isDesktop);
    auto& ui = AddTagged<UIManager>(scene, Tags::UI_MANAGER);
    ui.crosshair = hud.crosshair;
    ui.FPItemInfoUI = &hud.weaponPanel;
    // The panel gets these as a weapon is drawn: too late to read a file.
    auto& icons = ui.GetObject().Add<KeptPictures>().sprites;
    for (const auto& weapon : arsenal.weapons) {
        icons.push_back(weapon.item.itemIcon);
        if (weapon.item.ammunitionType) icons.push_back(weapon.item.ammunitionType->itemIcon);
    }
    // The button shows either the pistol or the rifle, so both must exist: at() throws if the
    // arsenal holds fewer than two weapons.
    setup.switchIcon.GetObject().Add<Input::WeaponSwitchIconView>(
        setup.switchIcon, arsenal.weapons.at(WeaponSwitchRules::PISTOL_SLOT).item.itemIcon,
        arsenal.weapons.at(WeaponSwitchRules::RIFLE_SLOT).item.itemIcon);

    auto& input = AddTagged<InputManager>(scene, Tags::INPUT_MANAGER);
    AddMovementState(body, arsenal.body);
    AddFallDamageAndSounds(body, arsenal.body);
    AddCameraAids(camera.GetObject(), arsenal.rig);
    ItemManager& rig = AddHeldItems(camera, arsenal);
    HideWhenCaught(body, rig);

    // Goes on the same object as the ItemManager, because Apply looks for it there and draws no
    // weapon if it finds none.
    auto& loadout = rig.GetObject().Add<PlayerLoadout>();
    loadout.weaponIndex = setup.startingSlot;
    loadout.defaultMode = setup.defaultMode;
    // Only the root that needs a weapon is listed. The health plate and the damage flash lie
    // outside it and are not switched.
    loadout.combatUI = {hud.root};

    // The feeds come last: they need the headbob from the arms and the SFXManager from the body,
    // which the calls above have added.
    body.Add<VantorMotionFeed>(body, *rig.GetObject().GetInParent<FirstPersonItemHeadbob>());
    body.Add<VantorLookFeed>(camera.GetObject(), input, player.look, body.Require<SFXManager>());
}

void BindVantorWeapons(Scene& scene) {
    using namespace Input;
    Container& container = scene.GetContainer();
    scene.BindComponent<InputManager>();
    // The first type in a Bind is the one to be made, and the rest are what its constructor takes,
    // in order. Whoever changes the constructor of a service such as WeaponSwitchService must
    // change its line here too.
    container
        .Bind<VantorWeaponInputFeed, PlayerInputSource, InputManager, PlayerLoadout, WeaponSwitchService,
              PlayerControlsGate, Settings::ControlsSettingsService, ItemManager, Clock>()
        .InLoops();
    scene.BindComponent<PlayerLoadout>();
    container.Bind<ControlsHudLayoutPresenter, PlayerHudInputView, PlayerLoadout>().InLoops();
    scene.BindComponent<ItemManager>();
    scene.BindComponent<WeaponSwitchIconView>();
    container.Bind<WeaponSwitchService, PlayerLoadout, ItemManager>();
    container.Bind<WeaponSwitchIconPresenter, WeaponSwitchService, WeaponSwitchIconView, PlayerLoadout>().InLoops();
}

}
