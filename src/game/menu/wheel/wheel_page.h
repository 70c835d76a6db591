/*
 * Declares the entry point that builds the wheel page from a menu frame.
 */
#pragma once

namespace Orvandel {

struct MenuFrame;

void BuildWheelPage(const MenuFrame& frame);

}
