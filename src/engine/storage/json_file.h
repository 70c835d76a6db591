#pragma once

#include <functional>

#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace Engine {

// Hands the file's root object to `read`. When the text is no JSON object, or `read` meets a wrong type, the file is
// kept aside and counts as missing; `read` should therefore change nothing until it has read every value.
FileStatus ReadJsonFile(Files& files, std::string_view name, const std::function<void(const Json&)>& read);

}
