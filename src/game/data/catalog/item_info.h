#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/catalog/enums.h"

namespace Engine {
struct AudioClip;
struct Sprite;
}

namespace Orvandel {

class BoostBase;
class RuntimeItemInfo;

// What an item is. The accessors are not virtual: the inventory reads them millions of times during a long load.
class IItemInfo {
public:
    using Boosts = std::optional<std::vector<const BoostBase*>>;

    struct Fields {
        int id = 0;
        int idCase = 0;  // the box, or else the case, that drops it; 0 when none does
        std::string title{};
        int cost = 0;
        const Engine::Sprite* icon = nullptr;
        const Engine::Sprite* iconTwo = nullptr;
        const Engine::AudioClip* audioClip = nullptr;
        TypeRare typeRare = TypeRare::camon;
        Collection collection = Collection::None;
        Boosts boosts{};  // a character always has the list, if empty; a case or a box has none
    };

    int id() const { return _fields.id; }
    int idCase() const { return _fields.idCase; }
    const std::string& title() const { return _fields.title; }
    int cost() const { return _fields.cost; }
    const Engine::Sprite* icon() const { return _fields.icon; }
    const Engine::Sprite* iconTwo() const { return _fields.iconTwo; }
    const Engine::AudioClip* audioClip() const { return _fields.audioClip; }
    TypeRare typeRare() const { return _fields.typeRare; }
    Collection collection() const { return _fields.collection; }
    const Boosts& boosts() const { return _fields.boosts; }
    bool HasBoost() const { return _fields.boosts && !_fields.boosts->empty(); }
    // Null for a character.
    virtual const RuntimeItemInfo* AsContainer() const { return nullptr; }

protected:
    explicit IItemInfo(Fields fields) : _fields(std::move(fields)) {}
    ~IItemInfo() = default;

    Fields _fields;
};

// A character of the catalog. It must outlive the items made from it.
class ItemInfo final : public IItemInfo {
public:
    explicit ItemInfo(Fields fields) : IItemInfo(std::move(fields)) {}

    void SetIdCase(int idCase) { _fields.idCase = idCase; }
};

// Tells a held case or box which opening screen is its own.
class IItemCase {
public:
    explicit IItemCase(int idChildScene) : _idChildScene(idChildScene) {}
    int idChildScene() const { return _idChildScene; }

private:
    int _idChildScene;
};

// A case or a box held in the inventory.
class RuntimeItemInfo final : public IItemInfo, public IItemCase {
public:
    RuntimeItemInfo(Fields fields, int idChildScene) : IItemInfo(std::move(fields)), IItemCase(idChildScene) {}

    const RuntimeItemInfo* AsContainer() const override { return this; }
};

}
