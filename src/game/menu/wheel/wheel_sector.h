/*
 * Declares the two components behind the wheel's prizes: the sector that can be tapped and the
 * panel that describes its contents. Whoever builds the page fills their public pointers, and
 * connects the sector's events to the panel's refresh methods if a tap is to show anything.
 */
#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/wheel/wheel_config.h"

namespace Orvandel {

// One wedge of the wheel, with its pivot at the hub.
class UI_SectroData final : public Engine::Component {
public:
    WheelSector prize;
    Engine::Color colorEnable;
    Engine::Color colorDisable;
    // May stay null: the sector then logs an error on creation and cannot be clicked, but still
    // changes its look. `Image` and `contents` are used without a check.
    Engine::Button* Button = nullptr;
    Engine::Image* Image = nullptr;
    Engine::CanvasGroup* contents = nullptr;
    float angleCenterSector = 0;

    // A click raises either this event or the gold one, never both.
    Engine::Event<const ItemInfo&> OnClickSector;
    Engine::Event<TypeRare> OnClickSectorGold;

    void EnableSector();
    void DisableSector();
    void OnClick();

    void OnCreate() override;
};

// Shows what a tapped sector holds.
class SpinPrewPanel final : public Engine::Component {
public:
    // Must be set before the first refresh, as the accent colour is looked up in it. The widgets
    // below are needed then too.
    const GameCaseDataConfig* catalog = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Image* iconTwo = nullptr;
    Engine::Image* accent = nullptr;
    Engine::Text* textName = nullptr;
    Engine::Text* rareText = nullptr;
    const Engine::Sprite* goldSprite = nullptr;

    void Refresh(const ItemInfo& itemInfo);
    void RefreshGold(TypeRare typeRare);

private:
    void Show(const Engine::Sprite* face, const Engine::Sprite* secondFace, std::string_view name, TypeRare typeRare);
};

}
