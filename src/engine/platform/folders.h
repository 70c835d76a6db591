#pragma once

#include <string>

namespace Engine::Folders {

// "assets" beside the program, else the installed copy under "../share/orvandel".
std::string FindAssets();

// Where this user's saves live.
std::string UserData();

}
