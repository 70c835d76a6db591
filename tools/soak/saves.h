#pragma once

#include <map>
#include <string>

#include "support/temp_folder.h"

namespace Orvandel::Soak {

// Who sits down to play.
enum class Fortune { Rich, Newcomer, Poor, Hoarder, AtTheLimits };

// A rich player owns two of every character and a few of every box and case; a hoarder, a heap of one to craft.
void WriteSaves(const Testing::TempFolder& folder, Fortune fortune);

// An inventory of that many things, of every kind in turn.
void WriteHoard(const Testing::TempFolder& folder, int count);

// The text of every file, by name.
std::map<std::string, std::string> ReadFolder(const Testing::TempFolder& folder);

}
