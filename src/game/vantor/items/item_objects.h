#pragma once

#include <deque>
#include <functional>
#include <string>

namespace Engine {
class Object;
struct AudioClip;
struct Sprite;
}

// What the player can hold and carry. All but the inventory stay as they were read.
namespace Vantor {

enum class ItemType { equipement, consumable, ammunition, basic };
enum class EquipementType { weapon, armor, basic };
enum class WeaponType { fireArm, melee, throwable };
enum class AmmunitionType { sniperAmmunition, lightAmmunition, heavyAmmunition, shotgunAmmunition };

// Furnishes an empty object.
using ObjectTemplate = std::function<void(Engine::Object&)>;

struct ItemObject {
    virtual ~ItemObject() = default;

    std::string name;  // of its entry in the content
    std::string itemName;
    const Engine::Sprite* itemIcon = nullptr;
    ItemType type = ItemType::basic;
    bool stackable = false;
};

struct AmmunitionObject : ItemObject {
    AmmunitionObject() { type = ItemType::ammunition; }

    AmmunitionType ammunitionType = AmmunitionType::sniperAmmunition;
};

struct EquipementObject : ItemObject {
    EquipementType equipementType = EquipementType::basic;
};

struct WeaponObject : EquipementObject {
    WeaponObject() {
        type = ItemType::equipement;
        equipementType = EquipementType::weapon;
    }

    WeaponType weaponType = WeaponType::fireArm;
    bool holdAds = false;  // without it, letting go of the aim input does not end the aim
    bool sniper = false;
    float aimAssistStrength = 0;
    int weaponDamage = 0;
    int maxMagazineSize = 0;
    float timeBetweenShots = 0;  // at 0 a melee weapon never swings
    float reloadDuration = 0;
    const AmmunitionObject* ammunitionType = nullptr;
    ObjectTemplate hitImpact;  // adds a HitImpact
    ObjectTemplate trail;      // adds a line and a TrailFaide
    const Engine::AudioClip* fireSFX = nullptr;
    const Engine::AudioClip* reloadSFX = nullptr;
    const Engine::AudioClip* aimSFX = nullptr;
    const Engine::AudioClip* cancelAimSFX = nullptr;
};

struct InventorySlot {
    const ItemObject* item = nullptr;
    int amount = 0;

    void AddAmount(int value) { amount += value; }
};

struct InventoryObject {
    std::string name;
    std::deque<InventorySlot> container;  // weapons point at its slots, so they must never move

    void AddItem(const ItemObject& item, int amount);
};

}
