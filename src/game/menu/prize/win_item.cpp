/*
 * Fills and shows the prize panel. Both item refreshes go through ShowItem, which sets the texts,
 * voice and sell button, and on to ShowCard, which shows the panel and sets its faces and colours;
 * gold goes to ShowCard directly. Celebrate relies on the rarity and colour that ShowCard left
 * behind, so a refresh has to come first. Build wires the widgets, and Construct must supply the
 * catalog and inventory before the first refresh.
 */
#include "game/menu/prize/win_item.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/menu/navigation/switcher_manager.h"
#include "game/menu/prize/card_effects.h"
#include "game/menu/prize/celebration.h"
#include "game/menu/trade/sell_dialog.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float VOICE_VOLUME = 0.6f;
constexpr float RAYS_ALPHA = 0.6f;
constexpr float CARD_RISE = 130;  // from the screen's centre
constexpr float POP_SECONDS = 0.55f;
// Pieces by rarity: a rarity of value 3 gives 30 + 3 * 12 = 66. From value 5 on the sum reaches
// Confetti::MAX_PIECES, where Burst caps it.
constexpr int CONFETTI_BASE = 30;
constexpr int CONFETTI_PER_RARITY = 12;

}

void WinItem::Construct(GameCaseDataConfig& catalog, InventoryManager& inventory) {
    _catalog = &catalog;
    _inventory = &inventory;
    // Passing the button's present state means that a removal can hide the button, but never
    // brings back one that was hidden, such as on a gold card.
    inventory.ItemRemovedEvent.Listen(
        *this, [this](Sender, const ItemPtr&) { EnebleSellButton(_buttonSell->IsActiveSelf()); });
}

void WinItem::Refresh(ItemPtr item, const ICaseInfo* caseInfo, const Sprite* spriteFon) {
    // Read before the move below, which leaves `item` empty.
    const Sprite* secondFace = item->info().iconTwo();
    ShowItem(std::move(item), secondFace);
    if (caseInfo) {
        _fonImage->sprite = caseInfo->fon();
    } else {
        Log::Info("Капеццццццц");
    }
    // Comes last, so it wins over the case's own background. If both are null, the previous
    // picture stays.
    if (spriteFon) _fonImage->sprite = spriteFon;
}

void WinItem::Refresh(ItemPtr item, const IBoxInfo* boxInfo) {
    ShowItem(std::move(item), nullptr);
    if (boxInfo) _fonImage->sprite = boxInfo->fon();
}

void WinItem::RefreshGold(int gold, TypeRare typeRare, const Sprite* spriteFon) {
    if (spriteFon) _fonImage->sprite = spriteFon;
    // Gold without a rarity is shown as `rar`, which also decides its colour and what Celebrate
    // plays.
    ShowCard(&GetWorld().Get<Assets>().GetSprite("ui/gold-prize"), nullptr,
             typeRare == TypeRare::none ? TypeRare::rar : typeRare);
    _titleItem->Format("Gold x{}", gold);
    _typeRareItem->SetText(" ");
    EnebleSellButton(false);
}

void WinItem::ShowItem(ItemPtr item, const Sprite* secondFace) {
    _item = std::move(item);
    // Goes through the member, as the parameter has just been moved from.
    const IItemInfo& info = _item->info();
    ShowCard(info.icon(), secondFace, info.typeRare());
    _titleItem->SetText(info.title());
    _typeRareItem->SetText(NameOf(info.typeRare()));
    _audioSource->PlayOneShot(info.audioClip());
    Log::Info("{}", static_cast<int>(info.typeRare()));
    _costItem->Format("ПРОДАТЬ ЗА {}", info.cost());
    EnebleSellButton(true);
}

void WinItem::ShowCard(const Sprite* face, const Sprite* secondFace, TypeRare typeRare) {
    SwitcherManager::ShowObj(*_canvasGroup, GetObject(), FADE_SECONDS, false);
    // Kept for Celebrate, which takes no arguments.
    _shownRarity = typeRare;
    _iconItem->Refresh(face, secondFace);
    const Color color = _catalog->ColorOf(typeRare);
    _typeRareImage->color = _typeRareImage->borderColor = _typeRareItem->color = color;
    _rays->color = color.WithAlpha(RAYS_ALPHA);
}

void WinItem::Celebrate() {
    // Rarities above arcane share its sound and its number of pieces.
    const TypeRare rarity = std::min(_shownRarity, TypeRare::arcane);
    UiKit::PlaySound(GetWorld(), fmt::format("win-{}", NameOf(rarity)));
    _confetti->Burst(_typeRareImage->color, CONFETTI_BASE + CONFETTI_PER_RARITY * static_cast<int>(rarity));
    for (Object* object : {&_typeRareImage->GetObject(), &_rays->GetObject()}) {
        // A pop that is still running would go on writing the scale, so it is stopped before the
        // restart.
        GetTweens().Kill(*object);
        object->SetLocalScale({0.45f, 0.45f, 1});
        // OutBack overshoots full size a little before it settles there.
        GetTweens().Scale(*object, Vec3(1), POP_SECONDS).SetEase(Ease::OutBack);
    }
}

void WinItem::EnebleSellButton(bool showSellButton) {
    // The order matters: with `showSellButton` false the inventory is not asked at all. Otherwise
    // it takes at least two items in the inventory, and the shown one among them.
    _buttonSell->SetActive(showSellButton && _inventory->GetAllItems().size() >= 2 && _inventory->GetItem(_item));
}

void WinItem::Sell() {
    if (!_item) return Close();
    // The panel stays open under the sale; if the item goes, the removal listener from Construct
    // updates the button.
    UI_Sell::instance->OpenMenu(_item);
}

void WinItem::Close() {
    UiKit::PlaySound(GetWorld(), "close");
    SwitcherManager::HideObj(*_canvasGroup, GetObject(), FADE_SECONDS, false);
    // Given the same time as the panel's fade, so that both end together.
    _iconItem->Close(FADE_SECONDS);
}

WinItem& WinItem::Build(Widget parent) {
    const auto root = UiKit::Group(parent, "WinPanel").Hidden();
    auto& panel = root.Add<WinItem>();
    panel._canvasGroup = root;
    panel._audioSource = &root.Add<AudioSource>();
    panel._audioSource->volume = VOICE_VOLUME;

    UiKit::Box(root, Theme::GROUND).Fill().Blocking();
    panel._fonImage = UiKit::Picture(root).Cropped().Fill();
    panel._fonImage->bottomTint = Theme::MUTED;
    // Rays, confetti and card share the same rise, which keeps them centred on one another.
    panel._rays = BuildRays(root, 1400).At(Anchor::CENTER, 0, CARD_RISE);
    panel._confetti = &Confetti::Build(root);
    panel._confetti->GetRect().anchoredPosition.y = CARD_RISE;

    const auto card = UiKit::Picture(root, "ui/card").Named("PrizeCard").Size(528, 660).Rounded(36);
    card.Border(Theme::WHITE, 8).At(Anchor::CENTER, 0, CARD_RISE);
    panel._typeRareImage = card;
    const auto picture = UiKit::Picture(card).Fill(Theme::WIDE_GAP);
    card.Add<RotateWithTouch>();
    // The frame and the picture inside it shine together.
    card.Add<ImageRotationGlossController>().glossyImages = {card, picture};
    auto& faces = card.Add<SwitcherSprites>();
    faces.image = picture;
    panel._iconItem = &card.Add<UI_WinIcon>();
    // UI_WinIcon::Close uses this pointer unchecked, so it has to be set before the panel can
    // close.
    panel._iconItem->SwitcherSprites = &faces;

    panel._titleItem =
        UiKit::Display(root).FontSize(72).Outlined().Centered().Size(1600, 96).At(Anchor::CENTER, 0, -268);
    panel._typeRareItem = UiKit::Heading(root).FontSize(40).Outlined().Centered().At(Anchor::CENTER, 0, -338);

    const Widget actions = UiKit::Row(root, Theme::WIDE_GAP).At(Anchor::CENTER, 0, -440);
    const auto sell = UiKit::Button(actions, "", panel, &WinItem::Sell).Named("SellShortcut").Height(80);
    UiKit::Icon(sell, "gold", 36);
    panel._buttonSell = &sell.GetObject();
    panel._costItem = UiKit::CaptionOf(sell);
    UiKit::PrimaryButton(actions, "Закрыть", panel, &WinItem::Close).Size(320, 80);
    return panel;
}

}
