#pragma once

// The sort orders of the canvases that lie over every scene's own.
namespace Orvandel::OverlayOrder {

inline constexpr int AD_REWARD = 700;
inline constexpr int FPS_COUNTER = 800;
inline constexpr int LOADING_SCREEN = 900;
inline constexpr int AD = 1000;

}
