#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/map_data.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/map_collider.h"
#include "engine/physics/physics.h"
#include "game/player/player_yard.h"

namespace Engine {
namespace {

constexpr float STEP_SECONDS = 1.0f / 30;
constexpr float GRAVITY = 22;
constexpr float JUMP_SPEED = 6.5f;
constexpr float BOOST_SPEED = 16.5f;  // as high as the best boost lifts
constexpr float RUN_SPEED = 6;
constexpr float HOP_SPEED = 10.7f;

bool IsInAKillVolume(const std::vector<MapMarker>& volumes, Vec3 feet) {
    return std::ranges::any_of(volumes, [&](const MapMarker& volume) {
        return glm::all(glm::lessThan(glm::abs(feet - volume.position), volume.size / 2.0f));
    });
}

class ShippedMap : public testing::TestWithParam<const char*> {
protected:
    ShippedMap() {
        _world.ActiveScene().Instantiate(
            "Map", nullptr, [&](Object & object) -> auto& { return object.Add<MapCollider>(_map); });
        _walker = &_world.ActiveScene().Instantiate(
            "Walker", nullptr, [&](Object & object) -> auto& { return object.Add<CharacterController>(); });
    }

    Vec3 Feet() const { return _walker->GetObject().Position() - CENTER; }
    std::string Where() const { return fmt::format("at {:.2f} {:.2f} {:.2f}", Feet().x, Feet().y, Feet().z); }

    void PlaceAt(Vec3 feet) {
        _walker->GetObject().SetPosition(feet + CENTER);
        _rise = 0;
    }

    // Takes off at `jumpSpeed` whenever it is on the ground.
    void Run(float yaw, float speed, float jumpSpeed, float seconds) {
        for (; seconds > 0 && !IsKilled(); seconds -= STEP_SECONDS) {
            if (_walker->IsGrounded()) _rise = jumpSpeed;
            _rise -= GRAVITY * STEP_SECONDS;
            const Vec3 velocity = Euler(0, yaw, 0) * FORWARD * speed + UP * _rise;
            if (_walker->Move(velocity * STEP_SECONDS).above) _rise = std::min(_rise, 0.0f);
        }
    }

    bool IsKilled() const { return IsInAKillVolume(_killVolumes, Feet()); }

    // With plain jumps only, and round one corner at most.
    bool CanGetAway() {
        constexpr float FAR_ENOUGH = 4;
        const Vec3 start = Feet();
        for (float turn : {0.0f, 90.0f, -90.0f}) {
            for (float jumpSpeed : {0.0f, JUMP_SPEED}) {
                for (float yaw = 0; yaw < 360; yaw += 45) {
                    Run(yaw, RUN_SPEED, jumpSpeed, 0.8f);
                    Run(yaw + turn, RUN_SPEED, jumpSpeed, 0.8f);
                    const bool isAway = !IsKilled() && glm::length(Horizontal(Feet() - start)) > FAR_ENOUGH;
                    PlaceAt(start);
                    if (isAway) return true;
                }
            }
        }
        return false;
    }

    const Vec3 CENTER = UP * (WalkerShape().height / 2 + WalkerShape().skinWidth);
    const MapData _map = ReadMap(Assets().PathOf(fmt::format("maps/{}.map", GetParam())));
    const std::vector<MapMarker> _killVolumes = _map.MarkersOfKind(MapMarkerKind::KILL_VOLUME);
    World _world;
    CharacterController* _walker = nullptr;
    float _rise = 0;
};

TEST_P(ShippedMap, ARandomWalkerNeitherLeavesItNorSticks) {
    constexpr int LEGS_FROM_EACH_MARKER = 40;
    Random random(7);
    for (const MapMarker& start : _map.markers) {
        if (start.kind == MapMarkerKind::KILL_VOLUME) continue;
        PlaceAt(start.position);
        for (int leg = 0; leg < LEGS_FROM_EACH_MARKER; ++leg) {
            const float jumpSpeed = std::array{0.0f, JUMP_SPEED, JUMP_SPEED, BOOST_SPEED}[random.Range(0, 4)];
            const float yaw = random.Range(0.0f, 360.0f);
            Run(yaw, random.Range(RUN_SPEED, HOP_SPEED), jumpSpeed, 1.2f);
            for (int step = 0; step < 60 && !_walker->IsGrounded(); ++step) Run(0, 0, 0, STEP_SECONDS);
            if (IsKilled()) {
                PlaceAt(start.position);
                continue;
            }
            ASSERT_LT(glm::distance(Feet(), glm::clamp(Feet(), _map.boundsMin, _map.boundsMax)), 0.1f) << Where();
            if (!CanGetAway()) {
                ADD_FAILURE() << "stuck " << Where();
                PlaceAt(start.position);
            }
        }
    }
}

// A walker finds a small pit only by luck, so the ground and the low roofs are also combed.
TEST_P(ShippedMap, NoGroundIsATrap) {
    constexpr float SPACING = 2;
    const NavMesh mesh(_map.navMesh);
    for (float y : {0.0f, 2.6f}) {
        for (float z = _map.boundsMin.z; z < _map.boundsMax.z; z += SPACING) {
            for (float x = _map.boundsMin.x; x < _map.boundsMax.x; x += SPACING) {
                const auto ground = mesh.SamplePosition({x, y, z}, SPACING / 2);
                if (!ground) continue;
                PlaceAt(*ground);
                EXPECT_TRUE(CanGetAway()) << Where();
            }
        }
    }
}

TEST_P(ShippedMap, ChasersStartOutOfReachButSoonCatchAPlayerWhoStandsStill) {
    constexpr float LEAST_SPAWN_DISTANCE = 20;
    constexpr float SLOWEST_BOT = 4;  // m/s
    const NavMesh mesh(_map.navMesh);
    const Vec3 player = _map.MarkersOfKind(MapMarkerKind::PLAYER_SPAWN).front().position;
    for (const MapMarker& spawn : _map.MarkersOfKind(MapMarkerKind::BOT_SPAWN)) {
        SCOPED_TRACE(fmt::format("from {} {}", spawn.position.x, spawn.position.z));
        NavMeshPath path;
        mesh.CalculatePath(spawn.position, player, path);
        ASSERT_EQ(path.Status(), NavMeshPathStatus::Complete);
        float length = 0;
        const auto corners = path.Corners();
        for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        EXPECT_GT(glm::distance(spawn.position, player), LEAST_SPAWN_DISTANCE);
        EXPECT_LT(length / SLOWEST_BOT, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, ShippedMap, testing::Values("Offices", "Courtyard", "Docks"),
                         [](const auto& info) { return info.param; });

// The real player, with his motor and his keys, on the colliders of a shipped map, at its one player spawn, where
// every game starts.
class MapStart : public testing::TestWithParam<const char*> {
protected:
    static constexpr float NEVER = std::numeric_limits<float>::infinity();
    static constexpr float FRAME_SECONDS = 1.0f / 60;
    static constexpr float REACH = 15;         // metres from the spawn; farther is no longer near the start
    static constexpr float FIRST_SECONDS = 3;  // of the match
    static constexpr float LANDING_SECONDS = 1.5f;
    static constexpr float STANDING_SECONDS = 0.2f;  // as through the countdown, so that his first jump is no hop

    // As a player presses Space while he runs: never, once, again and again, or held down, when autojump hops on
    // every landing and each hop gains speed.
    struct Jumping {
        std::string name;
        float firstSeconds = NEVER;
        float everySeconds = NEVER;
        bool isHeld = false;
    };

    MapStart() { _yard.world.ActiveScene().CreateObject("Map").Add<MapCollider>(_map); }

    static std::vector<Jumping> WaysToJump() {
        std::vector<Jumping> ways = {
            {.name = "without jumping"},
            {.name = "tapping Space every 0.5 s", .firstSeconds = 0, .everySeconds = 0.5f},
            {.name = "tapping Space every 0.5 s from 0.25 s", .firstSeconds = 0.25f, .everySeconds = 0.5f}};
        for (const float seconds : {0.0f, 0.5f, 1.0f}) {
            ways.push_back(
                {.name = fmt::format("holding Space from {} s", seconds), .firstSeconds = seconds, .isHeld = true});
        }
        for (int tenths = 0; tenths <= 25; ++tenths) {
            ways.push_back(
                {.name = fmt::format("jumping once at {:.1f} s", tenths / 10.0f), .firstSeconds = tenths / 10.0f});
        }
        return ways;
    }

    // Runs with the view turned `turn` degrees off the spawn's way until he is out of reach or the first seconds are
    // over, then lets go of every key, and ends where the jump that he is in lands.
    void RunAway(float turn, const Jumping& jumping) {
        const auto& body = _yard.rig.controller;
        _yard.rig.motor.Teleport(_spawn.position + UP * (body.Height() / 2 + body.SkinWidth()),
                                 Euler(0, _spawn.yaw + turn, 0));
        _yard.Wait(STANDING_SECONDS);
        _yard.Press(Key::W);
        float nextJump = jumping.firstSeconds;
        for (float seconds = 0; seconds < FIRST_SECONDS && DistanceFromSpawn() < REACH; seconds += FRAME_SECONDS) {
            if (seconds >= nextJump) {
                if (jumping.isHeld) {
                    _yard.Press(Key::Space);
                } else {
                    _yard.Tap(Key::Space);
                }
                nextJump = jumping.isHeld ? NEVER : nextJump + jumping.everySeconds;
            }
            _yard.Step();
        }
        _yard.Release(Key::W);
        _yard.Release(Key::Space);
        _yard.Wait(LANDING_SECONDS);
    }

    float DistanceFromSpawn() const { return glm::length(Horizontal(_yard.Feet() - _spawn.position)); }
    bool IsKilled() const { return IsInAKillVolume(_killVolumes, _yard.Feet()); }
    std::string Where() const {
        return fmt::format("at {:.1f} {:.1f} {:.1f}", _yard.Feet().x, _yard.Feet().y, _yard.Feet().z);
    }

    const MapData _map = ReadMap(Assets().PathOf(fmt::format("maps/{}.map", GetParam())));
    const std::vector<MapMarker> _killVolumes = _map.MarkersOfKind(MapMarkerKind::KILL_VOLUME);
    const MapMarker _spawn = _map.MarkersOfKind(MapMarkerKind::PLAYER_SPAWN).front();
    Testing::PlayerYard _yard{{.frameRate = 1 / FRAME_SECONDS, .hasFloor = false}};
};

// Whoever runs, strafes or hops away from the start without looking is stopped by something solid before any kill
// volume, however he jumps: a map's dangers lie ahead of him, or out of reach. The keys turn the run by 180 degrees
// for S, 90 for D, 270 for A, and 135 and 225 for S+D and S+A, whose stick is as long as one key's.
TEST_P(MapStart, NoRunOrJumpAwayFromItEndsInAKillVolume) {
    constexpr float LEAST_TURN = 60;  // degrees away from the way the spawn faces; less is looking ahead
    constexpr float TURN_STEP = 5;    // degrees
    const std::vector<Jumping> ways = WaysToJump();
    for (float turn = LEAST_TURN; turn <= 360 - LEAST_TURN; turn += TURN_STEP) {
        std::string caught;
        for (const Jumping& jumping : ways) {
            RunAway(turn, jumping);
            if (IsKilled()) caught += fmt::format("\n  {}, {}", jumping.name, Where());
        }
        EXPECT_TRUE(caught.empty()) << "caught " << turn << " degrees off the spawn's way," << caught;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MapStart, testing::Values("Offices", "Courtyard", "Docks"),
                         [](const auto& info) { return info.param; });

}
}
