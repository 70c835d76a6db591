#pragma once

namespace Engine {
class AdMediationStandIn;
class Object;
}

namespace Orvandel::Ads {

// The full-screen card that is shown in place of whatever ad the stand-in plays.
void BuildPlaceholderAdCard(Engine::Object& object, Engine::AdMediationStandIn& standIn);

}
