/*
 * Loads the weapons, their ammunition and the settings of the rig and body from content files
 * while an Arsenal is constructed. ArsenalReader works through the files in a fixed order and
 * fills the Arsenal it was given by reference. Ammunition comes before weapons, since a firearm
 * looks up its kind by name and keeps a pointer to it. Trails and impacts are stored as templates:
 * functions that add the components to an object made later, with their values already read.
 */
#include "game/player/weapons/arsenal.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/app/scene_names.h"
#include "game/vantor/items/shot_effects.h"

namespace Orvandel::Games::Player {
namespace {

using namespace Engine;
using namespace Vantor;

// The upper limit for both a reserve and a magazine.
constexpr int MOST_ROUNDS = 9999;
// Used as the minimum distance of the impact's audio source, within which the sound is not
// weakened.
constexpr float IMPACT_FULL_VOLUME_DISTANCE = 4;

// Lives only while the Arsenal is being constructed, so nothing it stores there may refer back to
// the reader.
class ArsenalReader {
public:
    ArsenalReader(Assets& assets, Arsenal& arsenal) : _assets(assets), _arsenal(arsenal), _models(assets) {}

    void ReadAll() {
        const ContentNode file = _assets.LoadContent("content/weapons/arsenal");
        // Must run before the weapons are read, or ReadFirearm would find no ammunition at all.
        for (const auto& [name, node] : file["ammunition"].Entries()) ReadAmmunition(name, node);
        for (const auto& [name, node] : file["weapons"].Entries()) _arsenal.weapons.push_back(ReadWeapon(name, node));
        ReadRig(file["rig"]);
        ReadBody(file["body"]);
        // Comes after the last reader of this file, as a key not yet asked for would be rejected.
        // The animations below come from a file of their own.
        file.RejectUnreadKeys();
        _arsenal.armAnimations = AnimatorController::Read(_animations["arms"]);
        _arsenal.damageFlash = AnimatorController::Read(_animations["damageFlash"]);
    }

private:
    // An absent name gives null, which makes a single sound optional.
    const AudioClip* Clip(const ContentNode& name) { return name ? &_assets.GetClip(name) : nullptr; }

    ClipList Clips(const ContentNode& list) {
        ClipList clips;
        for (const ContentNode& name : list.Items()) clips.push_back(Clip(name));
        return clips;
    }

    // No name means no emitters, but a name that the effects file lacks is an error. It is
    // reported on the node that holds the name, so the message leads to the entry to correct.
    std::vector<ParticleEmitter> Effect(const ContentNode& name) const {
        if (!name) return {};
        const ContentNode emitters = _effects[name.Text()];
        if (!emitters) name.Fail("there is no effect \"" + name.Text() + "\"");
        return ReadEmitters(emitters);
    }

    void ReadAmmunition(const std::string& name, const ContentNode& node) {
        // The inventory and the firearms keep pointers to these elements, so the container must
        // not move them as it grows.
        AmmunitionObject& ammunition = _arsenal.ammunition.emplace_back();
        // The entry's key, by which firearms refer to it; the "name" value goes to itemName
        // instead.
        ammunition.name = name;
        ammunition.itemName = node["name"].Text();
        ammunition.itemIcon = &_assets.GetSprite(node["icon"]);
        ammunition.stackable = true;
        ammunition.ammunitionType = node["type"].AsEnum<AmmunitionType>({"sniper", "light", "heavy", "shotgun"});
        // Each kind gets an entry in the inventory, even with a reserve of 0.
        _arsenal.inventory.container.push_back({&ammunition, node["reserve"].Int(0, MOST_ROUNDS)});
    }

    HeldWeapon ReadWeapon(const std::string& name, const ContentNode& node) {
        HeldWeapon weapon;
        WeaponObject& item = weapon.item;
        item.name = name;
        item.itemName = node["name"].Text();
        item.itemIcon = &_assets.GetSprite(node["icon"]);
        item.weaponType = node["type"].AsEnum<WeaponType>({"firearm", "melee"});
        item.weaponDamage = node["damage"].Int(0);
        item.timeBetweenShots = node["timeBetweenShots"].Float(0, 3);
        item.hitImpact = ReadImpact(node["impact"]);

        const ContentNode sounds = node["sounds"];
        item.fireSFX = Clip(sounds["fire"]);
        item.reloadSFX = Clip(sounds["reload"]);
        item.aimSFX = Clip(sounds["aim"]);
        item.cancelAimSFX = Clip(sounds["cancelAim"]);

        weapon.model = _models.Get(node["model"].Text());
        // The weapon's key also selects its animations, so renaming a weapon here means renaming
        // its entry in the animations file.
        weapon.animations = AnimatorController::Read(_animations[name]);
        weapon.hipPosition = node["hipPosition"].AsVec3();
        // Reads the fields that only a firearm has; a melee weapon keeps their defaults.
        if (item.weaponType == WeaponType::fireArm) ReadFirearm(node, weapon);
        return weapon;
    }

    void ReadFirearm(const ContentNode& node, HeldWeapon& weapon) {
        WeaponObject& item = weapon.item;
        const ContentNode ammunition = node["ammunition"];
        // Compares with the key of the ammunition entry, not with its itemName or type.
        const auto found = std::ranges::find(_arsenal.ammunition, ammunition.Text(), &AmmunitionObject::name);
        if (found == _arsenal.ammunition.end()) ammunition.Fail("there is no such ammunition");
        item.ammunitionType = &*found;
        item.maxMagazineSize = node["magazine"].Int(1, MOST_ROUNDS);
        item.reloadDuration = node["reloadDuration"].Float(0, 3);
        item.aimAssistStrength = node["aimAssistStrength"].Float(0, 50);
        item.holdAds = true;  // both aim modes end an aim with the input's release
        node.Read("sniper", item.sniper);
        item.trail = ReadTrail(node["trail"]);

        // Checked while loading, so a model without the part is refused here and not at the first
        // shot.
        if (std::ranges::count(weapon.model.parts, "Muzzle", &Model::name) == 0) {
            node["model"].Fail("a firearm's model needs a part \"Muzzle\"");
        }
        weapon.muzzleFlash = Effect(node["muzzleFlash"]);
        weapon.aimPosition = node["aimPosition"].AsVec3();
        // A perspective view needs an angle above 0 and below 180 degrees, hence these bounds.
        weapon.aimFieldOfView = node["aimFieldOfView"].Float(1, 179);
        weapon.aimSensitivityMultiplier = node["aimSensitivity"].Float(0, 2);
    }

    // On the arms' layer, so that it leaves the muzzle as the player sees it.
    static ObjectTemplate ReadTrail(const ContentNode& node) {
        // Colour and width are read now and captured by value, so a bad entry fails while loading
        // and the template does not depend on the node later.
        return [color = node["color"].AsColor(), width = node["width"].AsVec2()](Object& trail) {
            trail.SetLayer(Layers::FPS_ARMS);
            auto& line = trail.Add<LineRenderer>();
            line.startColor = color;
            line.startWidth = width.x;
            line.endWidth = width.y;
            trail.Add<TrailFaide>();
        };
    }

    ObjectTemplate ReadImpact(const ContentNode& node) {
        // Effects and clips are looked up once and copied into the template. It captures no
        // reader, so it can be used after the reader is gone.
        return [surface = Effect(node["surface"]), surfaceSound = Clip(node["surfaceSound"]),
                body = Effect(node["body"]), bodySound = Clip(node["bodySound"])](Object& object) {
            auto& source = object.Add<AudioSource>();
            source.isSpatial = true;
            source.minDistance = IMPACT_FULL_VOLUME_DISTANCE;
            auto& impact = object.Add<HitImpact>();
            // The object carries two particle systems of the same type, so HitImpact is given a
            // pointer to each instead of having to look them up. An effect without a name still
            // gets a system, only one with no emitters, so neither pointer is null. Its clip may
            // be.
            impact.onSurface = {&object.Add<ParticleSystem>(surface), surfaceSound};
            impact.onBody = {&object.Add<ParticleSystem>(body), bodySound};
        };
    }

    // Each Float call states the range that is accepted, and the sway values come from a nested
    // node.
    void ReadRig(const ContentNode& node) {
        WeaponRigSettings& rig = _arsenal.rig;
        rig.fieldOfView = node["fieldOfView"].Float(1, 179);
        rig.rayRange = node["rayRange"].Float(0, 1000);
        rig.aimAssistRadius = node["aimAssistRadius"].Float(0, 2);
        rig.aimTransitionDuration = node["aimTransitionDuration"].Float(0, 10);
        rig.switchCurve = node["switchCurve"].AsCurve();
        rig.switchThreshold = node["switchThreshold"].Float(0, 1);
        const ContentNode sway = node["sway"];
        rig.swayAmount = sway["amount"].Float(0, 10);
        rig.swayClamp = sway["clamp"].Float(0, 10);
        rig.swaySpeed = sway["speed"].Float(0, 10);
        rig.aimSwayMultiplier = sway["whileAiming"].Float(0, 1);
        rig.swayWeights = sway["weights"].AsVec3();
    }

    void ReadBody(const ContentNode& node) {
        PlayerBodySettings& body = _arsenal.body;
        body.walkSpeed = node["walkSpeed"].Float(0, 35);
        body.runSpeed = node["runSpeed"].Float(0, 35);
        body.fallDamage = node["fallDamage"].Int(0, 100);
        body.fallDamageHeight = node["fallDamageHeight"].Int(0, 100);
        const ContentNode sounds = node["sounds"];
        // The lists are matched by position, so their order must stay that of the sounds member:
        // walk, run, jump, land, slide, death, damaged.
        body.sounds = {{Clips(sounds["walk"]), Clips(sounds["run"]), Clips(sounds["jump"]), Clips(sounds["land"]),
                        Clips(sounds["slide"]), Clips(sounds["death"]), Clips(sounds["damaged"])}};
    }

    // Members are initialised in the order of declaration, and the two content nodes below load
    // through _assets, so it has to stay above them.
    Assets& _assets;
    Arsenal& _arsenal;
    Models _models;
    const ContentNode _animations = _assets.LoadContent("content/weapons/animations");
    const ContentNode _effects = _assets.LoadContent("content/weapons/effects");
};

}

// Only fetches the Assets, which the world must already have, and leaves the work to the other
// constructor.
Arsenal::Arsenal(World& world) : Arsenal(world.Get<Assets>()) {}

Arsenal::Arsenal(Assets& assets) {
    inventory.name = "Ammunition";
    // The reader is a temporary that ends with this statement. The Arsenal's own members are
    // already initialised when the body runs, so they can be filled here.
    ArsenalReader(assets, *this).ReadAll();
}

}
