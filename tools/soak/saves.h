#pragma once

#include <map>
#include <string>

#include "support/temp_folder.h"

namespace Orvandel::Soak {

// Who sits down to play.
enum class Fortune { Rich, Newcomer, Poor, Hoarder, AtTheLimits, MidSeason };

// A rich player owns two of every character and a few of every box and case; a hoarder, a heap of one to craft. One in
// the middle of a season owns two of the case and of the box that its missions ask for and a dozen of one character,
// and is one step short of a mission of each kind, a level of the pass and its premium track.
void WriteSaves(const Testing::TempFolder& folder, Fortune fortune);

// An inventory of that many things, of every kind in turn.
void WriteHoard(const Testing::TempFolder& folder, int count);

// The text of every file, by name, but for the lock, which holds nothing of the player's.
std::map<std::string, std::string> ReadFolder(const Testing::TempFolder& folder);

}
