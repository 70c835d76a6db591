/*
 * Plays a royale match on each of three maps through pushed key and mouse events, and expects it
 * to end as won. In each frame the player looks for the nearest visible bot, living tower and
 * available pickup, then settles separately where to walk and what to aim at. TurnTo moves the
 * camera by mouse motion, and Walk turns the wanted direction into keys relative to where the
 * camera looks, so he can back off while shooting.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/app/scene_names.h"
#include "game/app/settings/look_sensitivity_rules.h"
#include "game/match/bot_match.h"
#include "game/match/loot/pickups.h"
#include "game/match/nextbots/nav_mesh_query.h"
#include "game/match/royale/tower.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/items/weapon_stats.h"

namespace Orvandel {
namespace {

using namespace Engine;
using Testing::BotMatch;

// Plays the royale mode with the keys and the mouse, and not very well: he turns slowly, his aim wanders, and he
// never hops, boosts or changes one gun for another.
class FairPlayer {
public:
    explicit FairPlayer(BotMatch& match)
        : _match(match), _eyes(Camera::Main(match.driver.GetWorld())->GetObject()), _input(Get<Input>()) {}

    void PlayFrame() {
        const auto& gun = _match.Get<Vantor::ItemManager>().CurrentItem()->Require<Vantor::WeaponStats>();
        const int rounds = gun.ammunitionCount + gun.Reserve();
        const auto bot = Nearest<EnemyManager>([&](auto& b) { return Sees(b.GetObject().Position(), BOT_RANGE); });
        const auto tower = Nearest<Tower>([](auto& t) { return t.IsAlive(); });
        const auto station = Nearest<PickBullets>([](auto& s) { return s.IsAvailable(); });
        if (!tower) return;

        // Below two magazines he goes for bullets before towers: with 30 to a magazine, 59 rounds
        // send him off and 60 do not. With no pickup available he heads for the tower even when
        // empty.
        const bool needsAmmo = station && rounds < 2 * gun.weaponItem->maxMagazineSize;
        const bool isAtTower = !needsAmmo && Sees(*tower, TOWER_RANGE);
        Vec3 way = isAtTower ? Vec3(0) : WayTo(needsAmmo ? *station : *tower);
        // The retreat overrides either goal, though not with an empty gun: then he keeps to his
        // way to the bullets or the tower.
        if (bot && Distance(*bot) < RETREAT_DISTANCE && rounds > 0) way = WayFrom(*bot);

        const std::optional<Vec3> mark = bot && rounds > 0 ? bot : isAtTower ? tower : std::nullopt;
        const float error = TurnTo(mark ? *mark + UP * CHEST - _eyes.Position() : way);
        _input.Push(KeyEvent{Key::MouseLeft, mark && error < FIRING_ANGLE});
        Walk(Normalized(way));
    }

private:
    static constexpr float BOT_RANGE = 16, TOWER_RANGE = 12, RETREAT_DISTANCE = 7, CHEST = 1.3f;  // metres
    static constexpr float TURN_PER_FRAME = 3, WANDER = 4, FIRING_ANGLE = 12;                     // degrees

    template <class T>
    T& Get() {
        return _match.driver.GetWorld().Get<T>();
    }

    template <class T, class Filter>
    std::optional<Vec3> Nearest(Filter&& counts) {
        std::optional<Vec3> nearest;
        for (T* candidate : _match.GetScene().FindAll<T>()) {
            const Vec3 position = candidate->GetObject().Position();
            if (counts(*candidate) && (!nearest || Distance(position) < Distance(*nearest))) nearest = position;
        }
        return nearest;
    }

    float Distance(Vec3 point) { return glm::distance(point, _eyes.Position()); }

    // The range is measured to the feet, but the ray goes to chest height. It is not cast at all
    // for a point out of range.
    bool Sees(Vec3 feet, float range) {
        return Distance(feet) < range &&
               !Get<Physics>().Linecast(_eyes.Position(), feet + UP * CHEST, LayerBit(Layers::DEFAULT));
    }

    // Gives the level direction to the first path corner more than 0.15 m from the snapped start.
    // Nearer corners, such as the start itself, give no usable direction. Zero means there is no
    // such corner.
    Vec3 WayTo(Vec3 goal) {
        auto& nav = _match.Get<Games::NextBots::NavMeshQuery>();
        const Vec3 feet = _match.PlayerFeet();
        Vec3 start;
        NavMeshPath path;
        nav.TrySnap(feet, 3, start);
        nav.TrySnap(goal, 3, goal);
        nav.TryPath(start, goal, path);
        for (const Vec3 corner : path.Corners()) {
            if (glm::length(Horizontal(corner - start)) > 0.15f) return Horizontal(corner - feet);
        }
        return Vec3(0);
    }

    // The clear direction that leads farthest from the bot.
    Vec3 WayFrom(Vec3 bot) {
        const Vec3 feet = _match.PlayerFeet();
        const auto isWalkable = [&](Vec3 point) {
            return _match.Get<Games::NextBots::NavMeshQuery>().TrySnap(point, 0.3f, point);
        };
        Vec3 best(0);
        // Tries 24 headings, 15 degrees apart, walking each in half-metre steps until the mesh
        // ends or about 10 m are covered. Since best starts at zero, he stays put unless some run
        // ends farther from the bot.
        for (float yaw = 0; yaw < 360; yaw += 15) {
            const Vec3 step = Euler(0, yaw, 0) * FORWARD * 0.5f;
            Vec3 run(0);
            while (glm::length(run) < 10 && isWalkable(feet + run + step)) run += step;
            if (glm::distance(feet + run, bot) > glm::distance(feet + best, bot)) best = run;
        }
        return best;
    }

    // Returns how far off he still is.
    float TurnTo(Vec3 direction) {
        if (direction == Vec3(0)) return 0;
        const float time = _match.Director().PlayingSeconds();
        const Vec3 now = EulerAngles(_eyes.Rotation()), wanted = EulerAngles(LookRotation(direction));
        const Vec2 turn(DeltaAngle(now.y, wanted.y + WANDER * std::sin(3 * time)), DeltaAngle(now.x, wanted.x));
        // The cap is on the combined turn: 6 degrees of yaw and 8 of pitch are 10 in all, and
        // shrink to 1.8 and 2.4. The caller gets the uncapped 10, measured before this step.
        const Vec2 step =
            ClampLength(turn, TURN_PER_FRAME) / Games::Player::LookSensitivityRules::MOUSE_DEGREES_PER_COUNT;
        _input.Push(MouseMotionEvent{{step.x, -step.y}});
        return glm::length(turn);
    }

    void Walk(Vec3 direction) {
        constexpr float LEAN = 0.38f;
        const float ahead = glm::dot(direction, Normalized(Horizontal(_eyes.Forward())));
        const float aside = glm::dot(direction, _eyes.Right());
        // All four keys are sent each time, so those no longer wanted are released. LEAN is close
        // to the sine of 22.5 degrees, which gives eight headings: 45 degrees to the right is 0.71
        // for both W and D, while 20 degrees is 0.94 and 0.34, so W alone.
        for (const auto& [key, share] :
             {std::pair{Key::W, ahead}, {Key::S, -ahead}, {Key::D, aside}, {Key::A, -aside}}) {
            _input.Push(KeyEvent{key, share > LEAN});
        }
    }

    BotMatch& _match;
    const Object& _eyes;
    Input& _input;
};

class RoyaleMap : public testing::TestWithParam<const char*> {};

TEST_P(RoyaleMap, CanBeWonByAFairPlayerWithTheAmmunitionOnOffer) {
    BotMatch match(GameMode::Royale, {101, 102, 103}, GetParam());
    match.Start();
    const auto& weapon = match.Get<Vantor::ItemManager>().CurrentItem()->Require<Vantor::WeaponStats>();
    if (weapon.weaponItem->weaponType == Vantor::WeaponType::melee) match.driver.Send(WheelEvent{1});  // the rifle
    FairPlayer player(match);
    // The wait drives the player: each check plays a frame before it looks at the phase.
    const auto isOver = [&] {
        player.PlayFrame();
        return match.Director().Phase() == Games::Match::MatchPhase::Results;
    };
    match.WaitUntil(isOver, 400);
    EXPECT_EQ(match.Director().Result().Reason, Games::Match::MatchEndReason::Won)
        << match.Director().Score() << " silver after " << match.Director().PlayingSeconds() << " s";
}

INSTANTIATE_TEST_SUITE_P(Maps, RoyaleMap, testing::Values("Offices", "Courtyard", "Docks"),
                         [](const auto& info) { return info.param; });

}
}
