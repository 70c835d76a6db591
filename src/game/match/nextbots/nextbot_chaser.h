#pragma once

#include "engine/navigation/nav_mesh.h"
#include "game/match/nextbots/chase_rules.h"
#include "game/match/nextbots/chase_settings.h"
#include "game/match/nextbots/chase_target.h"

namespace Orvandel::Games::NextBots {

class NavMeshQuery;

// Steers one bot: along the navigation mesh while that leads to the player, in a hop when he is near but off it, and
// straight through the walls when nothing else has worked for a while. The object's position is the bot's feet.
class NextbotChaser : public Engine::Component {
public:
    void Construct(ChaseTarget& target) { _target = &target; }

    float Speed() const { return _speed; }
    float StalledSeconds() const { return _stalledSeconds; }
    bool IsHopping() const { return _isHopping; }

    void ResetForSpawn(Engine::Vec3 position, float speed, float repathSeconds);
    void ClearMotion();
    void IgnorePlayerPush();
    void Drive(NavMeshQuery& nav, Engine::Vec3 targetFeet, const ChaseDriveTuning& tuning, float deltaTime);

private:
    static constexpr int HOP_ARC_SEGMENTS = 4;
    static constexpr float HOP_CLEARANCE = 0.5f;  // metres that the arc is raised by, to keep it out of the floor

    void Repath(NavMeshQuery& nav, Engine::Vec3 targetFeet, const ChaseDriveTuning& tuning);
    void FollowPath(float deltaTime);
    bool TryStartHop(Engine::Vec3 targetFeet, const ChaseDriveTuning& tuning);
    bool HasClearArc(Engine::Vec3 from, Engine::Vec3 to, const ChaseDriveTuning& tuning) const;
    void ContinueHop(const ChaseDriveTuning& tuning, float deltaTime);

    ChaseTarget* _target = nullptr;
    Engine::NavMeshPath _path;
    int _cornerCount = 0;
    int _cornerIndex = 0;
    bool _canReach = false;
    float _repathCooldown = 0;
    float _hopCooldown = 0;
    float _hopElapsed = 0;
    Engine::Vec3 _hopFrom{0};
    Engine::Vec3 _hopTo{0};
    float _speed = 0;
    float _stalledSeconds = 0;
    bool _isHopping = false;
};

}
