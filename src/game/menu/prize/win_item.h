#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/catalog/item.h"

namespace Engine {
class AudioSource;
}

namespace Orvandel {

class Confetti;
class InventoryManager;
class UI_WinIcon;

// The full-screen panel that shows one item, or a sum of gold, as a card.
class WinItem final : public Engine::Component {
public:
    static WinItem& Build(Widget parent);
    void Construct(GameCaseDataConfig& catalog, InventoryManager& inventory);

    // Two-sided, if the item has a second picture. `spriteFon` replaces the case's background; either may be null.
    void Refresh(ItemPtr item, const ICaseInfo* caseInfo, const Engine::Sprite* spriteFon);
    // One-sided.
    void Refresh(ItemPtr item, const IBoxInfo* boxInfo);
    void RefreshGold(int gold, TypeRare typeRare, const Engine::Sprite* spriteFon = nullptr);
    // After a refresh, when the card has just been won: the fanfare and confetti of its rarity.
    void Celebrate();

    // The shortcut shows only for an owned item, and never offers the player's last one.
    void EnebleSellButton(bool showSellButton);
    void Sell();
    void Close();

private:
    void ShowItem(ItemPtr item, const Engine::Sprite* secondFace);
    void ShowCard(const Engine::Sprite* face, const Engine::Sprite* secondFace, TypeRare typeRare);

    const GameCaseDataConfig* _catalog = nullptr;
    InventoryManager* _inventory = nullptr;

    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::AudioSource* _audioSource = nullptr;
    Engine::Image* _fonImage = nullptr;
    Engine::Image* _rays = nullptr;
    Engine::Image* _typeRareImage = nullptr;
    UI_WinIcon* _iconItem = nullptr;
    Engine::Text* _titleItem = nullptr;
    Engine::Text* _typeRareItem = nullptr;
    Engine::Text* _costItem = nullptr;
    Engine::Object* _buttonSell = nullptr;
    Confetti* _confetti = nullptr;

    ItemPtr _item;
    TypeRare _shownRarity = TypeRare::camon;
};

}
