#pragma once

namespace Testing {

// Root reads and writes anywhere until it gives up its capabilities, which takes no privilege. For the rest of the
// process; false when they could not be given up.
bool GiveUpCapabilities();

}
