/*
 * Holds the profile strings in memory and declares the calls that load, change and save them
 * through the file store. The change event has no argument for the avatar name, so a listener that
 * shows it has to ask the getter.
 */
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/sender.h"

namespace Engine {
class Files;
}

namespace Orvandel {

// The player's name, ID and avatar name. Every change is written at once.
class ProfileSystem {
public:
    static constexpr const char* FILE_NAME = "/saveProfileData.json";
    static constexpr const char* DefaultName = "Player001";
    static constexpr const char* DefaultID = "100000";
    static constexpr const char* DefaultAvaName = "Ava";

    explicit ProfileSystem(Engine::Files& files) : _files(files) {}

    // The name and the ID.
    Engine::Event<const std::string&, const std::string&> OnProfileChange;

    void LoadData();
    void SaveData(Engine::Sender sender);

    void SetName(Engine::Sender sender, std::string name);
    void SetID(Engine::Sender sender, std::string id);
    void SetAvaName(Engine::Sender sender, std::string avaName);

    // Empty until the first load.
    const std::string& GetName() const { return _profile.name; }
    // Like its neighbours, returns a reference into the stored profile: it must not be kept beyond
    // this object's life.
    const std::string& GetID() const { return _profile.id; }
    const std::string& GetAvaName() const { return _profile.avaName; }

private:
    struct DataProfile {
        std::string name;
        std::string id;
        std::string avaName;
    };

    // Held by reference, so the file store must outlive this object.
    Engine::Files& _files;
    DataProfile _profile;
};

}
