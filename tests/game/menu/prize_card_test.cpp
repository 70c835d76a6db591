/*
 * Inspects an item in the menu and checks how pointer moves turn its card. A finger drag sets the
 * yaw, and the yaw in turn sets the blend between the two faces and the gloss; the mouse is
 * expected to change nothing.
 */
#include <gtest/gtest.h>

#include "game/menu/menu_game.h"
#include "game/menu/prize/card_effects.h"
#include "game/menu/prize/win_item.h"

namespace Orvandel {
namespace {

using namespace Testing;
using Phase = Engine::PointerEvent::Phase;

TEST(PrizeCard, AFingerTurnsItWithinItsLimitsAndFadesBetweenItsFaces) {
    MenuGame game({.items = {Ids::ONION}});
    game.Play({"#InventoryTab", "#InventoryCell", "Осмотреть"});
    const Engine::Image& picture = *game.Shown<SwitcherSprites>()->image;
    EXPECT_EQ(picture.secondSprite, nullptr) << "from a box it has one face";
    game.Shown<WinItem>()->Refresh(game.Items()[0], nullptr, nullptr);
    ASSERT_NE(picture.secondSprite, nullptr);
    game.Wait(1);

    const Engine::Object& card = game.Shown<RotateWithTouch>()->GetObject();
    // Brings the angle into the signed range, so that 350 degrees reads as -10.
    const auto yaw = [&] { return Engine::DeltaAngle(0, Engine::EulerAngles(card.LocalRotation()).y); };
    game.Touch(0, Phase::Down, {100, 200});
    game.Touch(0, Phase::Move, {200, 200});
    // 100 pixels turn the card by 10 degrees. The blend is then (45 + 10) / 90, so it stands at
    // one half when the card faces front.
    EXPECT_NEAR(yaw(), -10, 0.01f);
    EXPECT_NEAR(picture.GetFloat("_ImageAlpha"), 55 / 90.0f, 0.001f);
    EXPECT_NEAR(picture.GetFloat("_GlossIntensity"), 10 / 45.0f, 0.001f);

    game.Touch(0, Phase::Move, {1200, 200});
    EXPECT_NEAR(yaw(), -45, 0.01f);
    EXPECT_NEAR(picture.GetFloat("_ImageAlpha"), 1, 0.001f);
    // The 300 pixels back must count from the limit: -45 + 30 = -15. If the overshoot were kept,
    // 800 pixels would still mean -80 and the card would stay at -45.
    game.Touch(0, Phase::Move, {900, 200});
    EXPECT_GT(yaw(), -44) << "it must not stick at the limit";
}

TEST(PrizeCard, TheMouseDoesNotTurnIt) {
    constexpr int MOUSE = Engine::PointerEvent::MOUSE;
    MenuGame game({.items = {Ids::ONION}});
    game.Play({"#InventoryTab", "#InventoryCell", "Осмотреть"});
    game.Wait(1);
    const Engine::Object& card = game.Shown<RotateWithTouch>()->GetObject();
    game.Touch(MOUSE, Phase::Down, {700, 200});
    game.Touch(MOUSE, Phase::Move, {600, 200});
    game.Touch(MOUSE, Phase::Up, {600, 200});
    // This move comes after the release, so both dragging and hovering are covered.
    game.Touch(MOUSE, Phase::Move, {300, 200});
    EXPECT_NEAR(Engine::EulerAngles(card.LocalRotation()).y, 0, 0.01f);
}

}
}
