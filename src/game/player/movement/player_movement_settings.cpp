/*
 * Reads the movement numbers over the struct defaults, each with its own limits.
 */
#include "game/player/movement/player_movement_settings.h"

namespace Orvandel::Games::Player {

PlayerMovementSettings PlayerMovementSettings::Read(const Engine::ContentNode& file) {
    PlayerMovementSettings settings;
    MovementProfile& profile = settings.Profile;
    file.Read("maxSpeed", profile.MaxSpeed, 1, 30);
    file.Read("acceleration", profile.Acceleration, 1, 200);
    file.Read("friction", profile.Friction, 0, 200);
    file.Read("airControl", profile.AirControl, 0, 1);
    file.Read("jumpImpulse", profile.JumpImpulse, 0, 20);
    file.Read("gravity", profile.Gravity, 1, 60);
    file.Read("hopSpeedGain", profile.HopSpeedGain, 0, 5);
    // The limits do not compare the two speeds: a maximum of 12 with a hop maximum of 8 passes,
    // and BunnyhopCeiling then uses 12.
    file.Read("hopMaxSpeed", profile.HopMaxSpeed, 6, 30);
    file.Read("airTurnRate", profile.AirTurnRate, 30, 720);
    file.Read("firingMoveScale", settings.FiringMoveScale, 0, 1);
    // Must follow the last Read, since it rejects keys not read by then.
    file.RejectUnreadKeys();
    return settings;
}

}
