/*
 * Loads and saves the player's name, ID and avatar name, and fills empty fields with defaults on
 * loading. The setters change the profile in memory and then write all three fields; those for the
 * name and ID also raise OnProfileChange before writing.
 */
#include "game/data/profile/profile_system.h"

#include "engine/core/log.h"
#include "engine/storage/json_file.h"

namespace Orvandel {

using Engine::FileStatus;
using Engine::Json;
using Engine::Sender;

void ProfileSystem::LoadData() {
    Engine::JsonSalvage salvage(_files, FILE_NAME);
    const FileStatus status = ReadJsonFile(salvage, [&](const Json& root) {
        DataProfile stored;
        // The ID is free text, so an ID saved as a number is that text.
        stored.name = salvage.Text(root["name"], "name").value_or("");
        stored.id = salvage.Text(root["id"], "id").value_or("");
        stored.avaName = salvage.Text(root["avaName"], "avaName").value_or("");
        // Replaced in one step once all the fields are read.
        _profile = std::move(stored);
    });
    if (status == FileStatus::Missing) _profile = {};
    if (_profile.name.empty()) _profile.name = DefaultName;
    if (_profile.id.empty()) _profile.id = DefaultID;
    if (_profile.avaName.empty()) _profile.avaName = DefaultAvaName;
    // Only a missing file is created here; one that exists but could not be read is not
    // overwritten by loading.
    if (status == FileStatus::Missing) SaveData(this);
}

void ProfileSystem::SaveData(Sender sender) {
    Json root = Json::Object();
    root.Set("name", _profile.name).Set("id", _profile.id).Set("avaName", _profile.avaName);
    if (_files.Write(FILE_NAME, root.Dump())) {
        Engine::Log::Info("{} - Save Profile Data", sender ? sender.ToString() : "");
    }
}

void ProfileSystem::SetName(Sender sender, std::string name) {
    _profile.name = std::move(name);
    OnProfileChange.Raise(_profile.name, _profile.id);
    SaveData(sender);
}

void ProfileSystem::SetID(Sender sender, std::string id) {
    _profile.id = std::move(id);
    OnProfileChange.Raise(_profile.name, _profile.id);
    SaveData(sender);
}

void ProfileSystem::SetAvaName(Sender sender, std::string avaName) {
    // Reloads first, so that the name and ID written back are those in the file.
    LoadData();
    _profile.avaName = std::move(avaName);
    SaveData(sender);
}

}
