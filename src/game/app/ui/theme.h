#pragma once

#include "engine/ui/text.h"

// Every colour, size and text style of the interface. Lengths are canvas units, on a grid of 8.
namespace Orvandel::Theme {

using Engine::Color;

inline constexpr Color CLEAR{0, 0, 0, 0};
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color GROUND = Color::Hex(0x0E1018);
inline constexpr Color SIDEBAR = Color::Hex(0x090A10);
inline constexpr Color PANEL = Color::Hex(0x181B27);
inline constexpr Color RAISED = Color::Hex(0x242938);
inline constexpr Color BUTTON = Color::Hex(0x333A52);
inline constexpr Color OUTLINE = Color::Hex(0x2C3246);
inline constexpr Color TEXT = Color::Hex(0xF2F4FA);
inline constexpr Color MUTED = Color::Hex(0x98A0B5);
inline constexpr Color ACTION = Color::Hex(0xFFC531);
inline constexpr Color ON_ACTION = Color::Hex(0x1C1503);  // text on yellow or green
inline constexpr Color GOLD = ACTION;
inline constexpr Color SILVER = Color::Hex(0xC9D3E0);
inline constexpr Color GOOD = Color::Hex(0x3DDC84);
inline constexpr Color DANGER = Color::Hex(0xFF4757);
inline constexpr Color BACKDROP_GLOW = Color::Hex(0x2A2150);
inline constexpr Color DIM = Color::Hex(0x05060A, 0.78f);        // under a dialog
inline constexpr Color HUD_PLATE = Color::Hex(0x0E1018, 0.62f);  // under text, over the 3D view
inline constexpr Color SHADOW{0, 0, 0, 0.55f};

// For a text that stands on a glow of its own colour.
inline Color Lightened(Color color) {
    return Engine::Lerp(color, WHITE, 0.45f);
}

inline constexpr float GAP = 16;
inline constexpr float WIDE_GAP = 24;
inline constexpr float PADDING = 32;
inline constexpr float PAGE_MARGIN = 48;
inline constexpr float CORNER = 16;
inline constexpr float PANEL_CORNER = 20;
inline constexpr float BORDER = 2;
inline constexpr float CONTROL_HEIGHT = 72;
inline constexpr float ICON_SIZE = 40;

inline const Engine::TextStyle DISPLAY{.size = 96, .minSize = 48, .weight = Engine::FontWeight::Black};
inline const Engine::TextStyle TITLE{.size = 56, .minSize = 32, .weight = Engine::FontWeight::Black};
inline const Engine::TextStyle HEADING{.size = 36, .minSize = 24, .weight = Engine::FontWeight::Black};
inline const Engine::TextStyle NUMBER{
    .size = 32, .minSize = 22, .weight = Engine::FontWeight::Black, .evenDigits = true};
inline const Engine::TextStyle BODY{.size = 28, .minSize = 22};
inline const Engine::TextStyle CAPTION{.size = 22};

}
