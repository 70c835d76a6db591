#pragma once

#include <iosfwd>

#include "driver/game_driver.h"

namespace Orvandel::Tools {

// Runs one command a line, as docs/playtest.md lists them. A PlayFailure names the line that failed.
void RunScript(GameDriver& driver, std::istream& script);

}
