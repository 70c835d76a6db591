#pragma once

#include <string>

#include "engine/platform/java_bridge.h"

namespace Engine {

// Answers as a phone would, where there is no Java. It must outlive the handles that it gives out.
class JavaBridgeStandIn final : public JavaBridge {
public:
    struct Vibration {
        std::int64_t milliseconds = 0;
        bool isEffect = false;
        int amplitude = 0;
    };

    std::unique_ptr<JavaObject> FindClass(std::string_view name) override;

    int apiLevel = 34;
    bool hasVibratorService = true;
    bool hasVibrator = true;
    std::string failingName;  // the class, field or method whose use throws

    int vibrationCount = 0;
    Vibration lastVibration;
    int openHandles = 0;
};

}
