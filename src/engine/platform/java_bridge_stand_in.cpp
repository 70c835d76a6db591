/*
 * Imitates the Java side of a phone's vibrator, with one object class standing for classes, the
 * activity, the service and effects alike. Lookups return further objects bound to the same
 * device, whose public fields set the answers and record the vibrations.
 */
#include "engine/platform/java_bridge_stand_in.h"

#include <stdexcept>

namespace Engine {
namespace {

class StandInObject final : public JavaObject {
public:
    explicit StandInObject(JavaBridgeStandIn& device, JavaBridgeStandIn::Vibration effect = {})
        : _device(device), _effect(effect) {
        // Paired with the destructor, this makes openHandles the number of objects still alive.
        ++_device.openHandles;
    }
    ~StandInObject() override { --_device.openHandles; }

    int GetInt(std::string_view field) override {
        Require(field, "SDK_INT");
        return _device.apiLevel;
    }

    std::unique_ptr<JavaObject> GetObject(std::string_view field) override {
        Require(field, "currentActivity");
        return std::make_unique<StandInObject>(_device);
    }

    void Call(std::string_view method, JavaArguments arguments) override {
        Require(method, "vibrate");
        // At least one argument is required, as the list is read without a check.
        const JavaArgument& argument = *arguments.begin();
        // An object argument must be a StandInObject that carries an effect; otherwise only a
        // 64-bit duration fits, and std::get throws for another type.
        if (const auto* effect = std::get_if<const JavaObject*>(&argument)) {
            _device.lastVibration = static_cast<const StandInObject*>(*effect)->_effect;
        } else {
            _device.lastVibration = {.milliseconds = std::get<std::int64_t>(argument)};
        }
        ++_device.vibrationCount;
    }

    bool CallBool(std::string_view method, JavaArguments) override {
        Require(method, "hasVibrator");
        return _device.hasVibrator;
    }

    std::unique_ptr<JavaObject> CallObject(std::string_view method, JavaArguments arguments) override {
        const JavaArgument* values = arguments.begin();
        if (method == "createOneShot") {
            // The name is already known to match, so this call matters only when failingName is
            // set to it.
            Require(method, "createOneShot");
            const JavaBridgeStandIn::Vibration effect{std::get<std::int64_t>(values[0]), true,
                                                      std::get<std::int32_t>(values[1])};
            return std::make_unique<StandInObject>(_device, effect);
        }
        Require(method, "getSystemService");
        // A different service name gives null, just as a device without the vibrator service does.
        const bool exists = std::get<std::string_view>(values[0]) == "vibrator" && _device.hasVibratorService;
        return exists ? std::make_unique<StandInObject>(_device) : nullptr;
    }

private:
    void Require(std::string_view name, std::string_view known) const {
        // An unknown name throws just like the one chosen to fail, so a misspelt member does not
        // pass unnoticed.
        if (name != known || name == _device.failingName) throw std::runtime_error(std::string(name) + " failed");
    }

    JavaBridgeStandIn& _device;
    JavaBridgeStandIn::Vibration _effect;
};

}

std::unique_ptr<JavaObject> JavaBridgeStandIn::FindClass(std::string_view name) {
    // Any other class name is accepted.
    if (name == failingName) throw std::runtime_error(std::string(name) + " failed");
    return std::make_unique<StandInObject>(*this);
}

}
