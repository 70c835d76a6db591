#include "game/data/catalog/item.h"

namespace Orvandel {

namespace {

// A held container's info belongs to its item, which may be sold while the new item still shows it; so it is copied.
std::shared_ptr<const RuntimeItemInfo> CopyIfContainer(const IItemInfo& info) {
    const auto* container = info.AsContainer();
    return container ? std::make_shared<RuntimeItemInfo>(*container) : nullptr;
}

std::shared_ptr<const RuntimeItemInfo> InfoOf(const LootContainerConfig& container, TypeRare kind) {
    IItemInfo::Fields fields{.id = container.id(),
                             .title = container.title(),
                             .cost = container.cost(),
                             .icon = container.icon(),
                             .typeRare = kind};
    return std::make_shared<RuntimeItemInfo>(std::move(fields), container.idChildScene());
}

}

IItem::IItem(const IItemInfo& info) : _container(CopyIfContainer(info)), _info(_container ? _container.get() : &info) {}

IItem::IItem(const LootContainerConfig& container, TypeRare kind)
    : _container(InfoOf(container, kind)), _info(_container.get()) {}

}
