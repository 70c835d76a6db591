/*
 * Tests weapons from the player's side: firing, reloading, ammunition, switching, aiming, the
 * knife and the aim assist. Input goes in mostly as keys through the driver, and results are read
 * from the dummies that were hit, the weapon's stats and the HUD. Many waits are built from the
 * weapon's own timings, so a change of balance does not break them. Tests that go through several
 * cases with one range depend on each case restoring what it changed.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "firing_range.h"
#include "game/app/scene_names.h"
#include "game/player/weapons/weapon_switch_service.h"
#include "game/vantor/hud/weapon_hud.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/items/arm_motion.h"
#include "game/vantor/items/first_person_aim.h"
#include "game/vantor/items/gun.h"
#include "game/vantor/items/melee.h"
#include "game/vantor/movement/default_movement.h"
#include "support/allocation_counter.h"

namespace {

using namespace Engine;
using namespace Vantor;
using Orvandel::GameMode;
using Orvandel::Settings::AimMode;
using Testing::Dummy;
using Testing::FiringRange;
using enum FiringRange::Slot;

const Vec3 AHEAD{0, 0, 6};

float FieldOfViewOf(FiringRange& range) {
    return Camera::Main(range.driver.GetWorld())->fieldOfView;
}

TEST(Firearms, EachFiresAtItsOwnRateAndShowsWhatIsLeft) {
    FiringRange range;
    Dummy& dummy = range.AddDummy(AHEAD);
    for (const auto slot : {PISTOL, RIFLE, SHOTGUN, SNIPER}) {
        range.Take(slot);
        const WeaponObject& weapon = range.Weapon();
        SCOPED_TRACE(weapon.name);
        // The dummy is shared by the four weapons, so the hits of the previous one have to go
        // first.
        dummy.hits.clear();

        // Shots fall at 0, 1 and 2 intervals, so holding for 2.5 gives three of them, with half an
        // interval to spare on either side.
        range.Hold(Key::MouseLeft, weapon.timeBetweenShots * 2.5);
        // One entry a shot is expected from the shotgun too, carrying the weapon's full damage.
        EXPECT_EQ(dummy.hits, std::vector(3, weapon.weaponDamage));
        const FPItemInfoUI& panel = range.Rig().UIReference->WeaponPanel();
        EXPECT_EQ(panel.ammunitionCount->GetText(), std::to_string(weapon.maxMagazineSize - 3));
        EXPECT_TRUE(range.driver.IsVisible(weapon.itemName));

        // The reload must be seen for as long as it lasts.
        range.Tap(Key::R);
        const Animator& animator = *range.Held<Gun>().gunAnimator;
        EXPECT_EQ(animator.CurrentState(), "Reload");
        // The clip and the reload are timed separately, so they must be equal or the weapon would
        // look ready too early or too late.
        EXPECT_FLOAT_EQ(animator.ClipLength("Reload"), weapon.reloadDuration);
        range.driver.Wait(weapon.reloadDuration + 0.1);
        EXPECT_EQ(animator.CurrentState(), "Idle");
    }
}

TEST(Firearms, AWallStopsTheShot) {
    FiringRange range;
    Dummy& dummy = range.AddDummy(AHEAD);
    // The wall stands halfway, 3 metres from the eye, on the line to the dummy.
    range.AddBox(AHEAD / 2.0f);
    range.driver.Step();
    range.Tap(Key::MouseLeft);
    EXPECT_TRUE(range.Hears("weapons/impact-wall"));
    EXPECT_TRUE(dummy.hits.empty());
}

// A ray does not see what it starts inside, and a bot may walk right into the player's face.
TEST(Firearms, HitsABotThatTheEyeIsInside) {
    FiringRange range;
    Object& bot = range.AddBox(Vec3(0), Vec3(1.2f));
    bot.SetLayer(Orvandel::Layers::ENEMY);
    // The box encloses the eye, so without this the player's own body would collide with it.
    bot.Require<BoxCollider>().IgnoreCollision(range.Body().Require<CharacterController>());
    Dummy& dummy = bot.Add<Dummy>();
    range.driver.Step();
    range.Tap(Key::MouseLeft);
    EXPECT_EQ(dummy.hits.size(), 1u);
}

TEST(Firearms, AReloadMovesWhatFitsAndWhatThereIs) {
    // The rifle holds 30. With 25 + 3 the reserve runs out at 28, with 10 + 45 just 20 are taken,
    // and a full magazine or an empty reserve changes nothing. The last two rows pull the trigger
    // on an empty magazine, which starts a reload by itself if there is a reserve.
    const struct {
        Key key;
        int magazine, reserve, magazineAfter, reserveAfter;
    } cases[] = {{Key::R, 25, 3, 28, 0}, {Key::R, 10, 45, 30, 25},        {Key::R, 30, 45, 30, 45},
                 {Key::R, 10, 0, 10, 0}, {Key::MouseLeft, 0, 45, 30, 15}, {Key::MouseLeft, 0, 0, 0, 0}};
    FiringRange range;
    range.Take(RIFLE);
    WeaponStats& stats = range.Stats();
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} + {}", c.magazine, c.reserve));
        stats.ammunitionCount = c.magazine;
        stats.ammoSlot->amount = c.reserve;
        range.Tap(c.key);
        // A reload may start only when it would change the magazine, so the animation is not
        // played for nothing.
        EXPECT_EQ(range.Held<Gun>().reload, c.magazine != c.magazineAfter);
        range.driver.Wait(range.Weapon().reloadDuration - 0.1);
        // The ammunition moves at the end of the reload. A tenth of a second before it the
        // magazine is still as it was, which keeps an interrupted reload from giving anything.
        EXPECT_EQ(stats.ammunitionCount, c.magazine);
        range.driver.Wait(0.2);
        EXPECT_EQ(stats.ammunitionCount, c.magazineAfter);
        EXPECT_EQ(stats.ammoSlot->amount, c.reserveAfter);
    }
}

TEST(Firearms, WithoutAnInventoryThereIsOnlyTheMagazine) {
    FiringRange range;
    InventoryObject empty;
    // The inventory is swapped before the weapon is taken, so the shotgun finds no reserve when it
    // comes into the hand.
    range.Rig().items[SHOTGUN]->Require<ItemSettings>().playerInventory = &empty;
    range.Take(SHOTGUN);
    range.Hold(Key::MouseLeft, 8);
    EXPECT_EQ(range.Stats().ammunitionCount, 0);
    // The trigger is held long after the last shell, and this must not start a reload that has
    // nothing to load.
    EXPECT_FALSE(range.Held<Gun>().reload);
}

TEST(Firearms, SteadyFireAndReloadsAllocateNothing) {
    FiringRange range;
    range.Take(RIFLE);
    range.driver.SetKey(Key::MouseLeft, true);
    // The first six seconds let everything that is allocated once settle, and the count covers the
    // six after them. The trigger stays down throughout, so reloads start by themselves.
    range.driver.Wait(6);
    EXPECT_EQ(Testing::CountAllocations([&] { range.driver.Wait(6); }), 0u);
}

TEST(Loadout, EveryMatchStartsWithTheSameAmmunition) {
    FiringRange range;
    const int reserve = range.Stats().Reserve();
    range.Stats().ammoSlot->AddAmount(-7);
    range.Open(GameMode::Shoot);
    // The stats are looked up again because opening a match replaces the player, while the earlier
    // reserve was kept as a plain number.
    EXPECT_EQ(range.Stats().Reserve(), reserve);
}

TEST(Loadout, AMapMayNameAWeaponForEachMode) {
    for (const auto& [mode, slot] : {std::pair{GameMode::Shoot, SNIPER}, {GameMode::Royale, KNIFE}}) {
        // The plain match is used because FiringRange opens one of its own in the constructor,
        // without naming a map.
        Testing::PlayedMatch match;
        match.Open(mode, {}, "Docks");
        match.Start();
        EXPECT_EQ(match.Get<ItemManager>().CurrentItemIndex(), slot);
    }
}

TEST(Loadout, ARunnerIsUnarmed) {
    FiringRange range(GameMode::Run);
    // Neither a switch nor the trigger may put a weapon in the hand. The range's destructor also
    // makes sure that neither of them threw.
    for (const Key key : {Key::Q, Key::MouseLeft}) range.Tap(key);
    range.driver.Wait(1);
    EXPECT_EQ(range.Rig().CurrentItem(), nullptr);
    EXPECT_FALSE(range.Rig().UIReference->crosshair->IsActive());
}

TEST(Switching, DropsAReloadAndHoldsFireUntilTheDipEnds) {
    FiringRange range;
    auto& service = range.Get<Orvandel::Games::Player::WeaponSwitchService>();
    // The shot leaves the pistol one round short, so the reload has something to do when the
    // switch interrupts it.
    for (const Key key : {Key::MouseLeft, Key::R, Key::Q}) range.Tap(key);
    EXPECT_EQ(range.Rig().CurrentItemIndex(), PISTOL);
    // The service names the new slot at once, while the rig changes the item later in the dip.
    // Until then another switch is refused.
    EXPECT_EQ(service.CurrentSlot(), RIFLE);
    EXPECT_FALSE(service.TrySwitch(nullptr));

    range.Hold(Key::MouseLeft, 0.3);
    ASSERT_EQ(range.Rig().CurrentItemIndex(), RIFLE);
    // The trigger was held through the dip and the rifle is still full, so a press made during a
    // switch is not fired by the new weapon.
    EXPECT_EQ(range.Stats().ammunitionCount, range.Weapon().maxMagazineSize);

    range.driver.Wait(0.5);
    EXPECT_FALSE(service.TrySelect(nullptr, RIFLE));
    EXPECT_FALSE(service.TrySelect(nullptr, SHOTGUN));
    range.driver.Send(WheelEvent{-1});
    range.driver.Wait(2);
    ASSERT_EQ(range.Rig().CurrentItemIndex(), PISTOL);
    // The round fired at the start is still missing, which proves that the dropped reload neither
    // finished nor went on while the pistol was away.
    EXPECT_EQ(range.Stats().ammunitionCount, range.Weapon().maxMagazineSize - 1);
}

TEST(Aiming, EndsInEveryWayAndLeavesNothingBehind) {
    const struct {
        const char* name;
        AimMode mode;
        std::function<void(FiringRange&)> end;
    } cases[] = {
        {"letting go", AimMode::Hold, [](auto& range) { range.driver.SetKey(Key::MouseRight, false); }},
        {"a second press", AimMode::Toggle, [](auto& range) { range.Tap(Key::MouseRight); }},
        {"a switch", AimMode::Hold, [](auto& range) { range.Tap(Key::Q); }},
        {"a reload", AimMode::Toggle, [](auto& range) { range.Tap(Key::R), range.Tap(Key::MouseRight); }},
        {"a pause", AimMode::Toggle, [](auto& range) { range.Tap(Key::Escape), range.driver.Click("Продолжить"); }},
    };
    FiringRange range;
    ItemManager& rig = range.Rig();
    const float wide = FieldOfViewOf(range);
    // Returns how far the same small mouse movement turns the view, which makes the sensitivity
    // measurable without knowing its value. It leaves the view turned, and that does not matter
    // here.
    const auto turnOfAFlick = [&] {
        const float before = range.Look().Yaw();
        range.driver.MoveMouse({10, 0});
        range.driver.Step();
        return range.Look().Yaw() - before;
    };
    // Taken before any aiming, together with the wide field of view, so the later cases are
    // compared with an untouched state.
    const float usualTurn = turnOfAFlick();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        range.Settings().TrySetAimMode(nullptr, c.mode);
        range.Take(SNIPER);
        // A magazine that is not full is needed for the reload case, where R would otherwise do
        // nothing.
        range.Stats().ammunitionCount = 1;
        const FirstPersonAim& aim = range.Held<FirstPersonAim>();
        // In hold mode the button stays down into the ending. In the switch case it is still down
        // during the checks that follow, so aiming must not resume with the new weapon.
        c.mode == AimMode::Hold ? range.driver.SetKey(Key::MouseRight, true) : range.Tap(Key::MouseRight);
        range.driver.Wait(0.5);
        EXPECT_NEAR(FieldOfViewOf(range), aim.aimFieldOfView, 0.1f);
        EXPECT_NEAR(turnOfAFlick(), usualTurn * aim.aimSensitivityMultiplier, 1e-3f);
        EXPECT_FALSE(rig.UIReference->crosshair->IsActive());
        EXPECT_TRUE(rig.playerController->defaultMovement->forceWalkSpeed);

        c.end(range);
        range.driver.Wait(0.8);
        EXPECT_NEAR(FieldOfViewOf(range), wide, 0.1f);
        EXPECT_NEAR(turnOfAFlick(), usualTurn, 1e-3f);
        EXPECT_TRUE(rig.UIReference->crosshair->IsActive());
        EXPECT_FALSE(rig.playerController->defaultMovement->forceWalkSpeed);
        EXPECT_FALSE(rig.firstPersonItemHeadbob->aiming);
        // Lets go for the case that ended with the button still held, so the next one starts from
        // a fresh press.
        range.driver.SetKey(Key::MouseRight, false);
        range.driver.Wait(2);
    }
}

TEST(Knife, StrikesAllWithinReachOnceForEachPress) {
    FiringRange range;
    range.Take(KNIFE);
    // Both stand within reach but to either side of the view, so a strike has to cover an arc and
    // not a single line.
    Dummy &left = range.AddDummy({-0.6f, 0, 1.6f}), &right = range.AddDummy({0.8f, 0, 1.6f});
    Dummy& far = range.AddDummy({0, 0, 3.5f});
    range.Hold(Key::MouseLeft, 2);
    range.Tap(Key::MouseLeft);
    // The long hold gives one strike and the two quick taps together one more, as the second tap
    // falls into the strike already under way. That makes the two hits expected below.
    range.Tap(Key::MouseLeft);
    range.driver.Wait(1);
    EXPECT_EQ(left.hits.size(), 2u);
    EXPECT_EQ(right.hits.size(), 2u);
    EXPECT_TRUE(far.hits.empty());

    // A press that a pause overtakes strikes once, when play goes on.
    range.Held<Melee>().Fire();
    Clock& clock = range.driver.GetWorld().GetClock();
    // A time scale of 0 stops game time while frames go on, so the half second that follows must
    // not bring the strike any closer.
    clock.SetTimeScale(0);
    range.driver.Wait(0.5);
    EXPECT_EQ(left.hits.size(), 2u);
    clock.SetTimeScale(1);
    range.driver.Wait(1);
    EXPECT_EQ(left.hits.size(), 3u);
}

TEST(Knife, WithAutoFireWaitsForTheTargetAndThenKeepsStriking) {
    FiringRange range;
    range.Settings().TrySetAutoFire(nullptr, true);
    range.Take(KNIFE);
    Dummy& dummy = range.AddDummy({0, 0, 6});
    range.driver.Wait(1);
    // At 6 metres the target is in view but out of the knife's reach, so auto-fire must not swing
    // at the air.
    EXPECT_FALSE(range.Rig().inputManager->fire);

    dummy.GetObject().SetPosition(dummy.GetObject().Position() - FORWARD * 4.0f);
    // No key is pressed here, so unlike a held button, auto-fire has to repeat the strike, once in
    // each of the three intervals.
    range.driver.Wait(range.Weapon().timeBetweenShots * 3);
    EXPECT_EQ(dummy.hits.size(), 3u);
}

TEST(AimAssist, PullsTowardAMarkedTargetOnlyOnAPhoneAndOnlyOnRequest) {
    using enum RuntimePlatform;
    // The first row meets all the conditions, and each of the others takes away a single one, so a
    // failure points at the condition that is being ignored.
    const struct {
        RuntimePlatform platform;
        bool isOn, isMarked, isAiming, pulls;
    } cases[] = {{Android, true, true, true, true},
                 {Android, false, true, true, false},
                 {Android, true, false, true, false},
                 {Android, true, true, false, false},
                 {LinuxPlayer, true, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        FiringRange range(GameMode::Shoot, c.platform);
        range.Settings().TrySetAimAssist(nullptr, c.isOn);
        Object& target = range.AddDummy({0.8f, 0.4f, 10}).GetObject();
        if (c.isMarked) target.Add<AimAssistTarget>().target = target;
        range.Held<FirstPersonAim>().SwitchAiming(c.isAiming);
        range.driver.Wait(3);
        // The angles follow from the target's offset: atan(0.8 / 10) is 4.57 degrees to the right
        // and atan(0.4 / 10.03) is 2.28 up, with up being negative. Three seconds are enough for
        // the pull to arrive there.
        EXPECT_NEAR(range.Look().Yaw(), c.pulls ? 4.57f : 0, 0.05f);
        EXPECT_NEAR(range.Look().Pitch(), c.pulls ? -2.28f : 0, 0.05f);
    }
}

}
