/*
 * Puts a narrow key-value interface between the control settings and the engine's preferences, so
 * that the service depends on the interface alone. The implementation forwards its calls unchanged
 * and adds no checks, which leaves validation to the service.
 */
#pragma once

#include <string_view>

#include "engine/storage/preferences.h"

namespace Orvandel::Settings {

class IControlsSettingsStore {
public:
    virtual ~IControlsSettingsStore() = default;

    /* Lets a caller tell a missing key from one that holds the default, which the migration and
       the aim mode reset rely on. */
    virtual bool HasKey(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void Save() = 0;
};

class PreferencesSettingsStore final : public IControlsSettingsStore {
public:
    explicit PreferencesSettingsStore(Engine::Preferences& preferences) : _preferences(preferences) {}

    bool HasKey(std::string_view key) const override { return _preferences.HasKey(key); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return _preferences.GetFloat(key, defaultValue);
    }
    int GetInt(std::string_view key, int defaultValue) const override { return _preferences.GetInt(key, defaultValue); }
    void SetFloat(std::string_view key, float value) override { _preferences.SetFloat(key, value); }
    void SetInt(std::string_view key, int value) override { _preferences.SetInt(key, value); }
    void Save() override { _preferences.Save(); }

private:
    /* Borrowed, so the preferences must outlive this adapter. */
    Engine::Preferences& _preferences;
};

}
