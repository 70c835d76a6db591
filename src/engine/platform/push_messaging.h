#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Engine {

struct PushNotification {
    std::string title;
    std::string body;
};

struct PushMessage {
    // A message may carry data alone.
    std::optional<PushNotification> notification;
};

// The way to a push-messaging service. Every request is answered in a later frame, on the main thread.
class PushMessaging {
public:
    static constexpr const char* AVAILABLE = "Available";

    // Nothing, or false, for a request that faulted or was cancelled.
    using TextAnswer = std::function<void(const std::optional<std::string>&)>;
    using Answer = std::function<void(bool isCompleted)>;

    virtual ~PushMessaging() = default;

    // Answers with AVAILABLE, or the name of what is wrong.
    virtual void CheckDependencies(TextAnswer onStatus) = 0;
    // Completes whatever the player chose.
    virtual void RequestPermission(Answer onDone) = 0;
    // What the system says now about a runtime permission.
    virtual bool HasPermission(std::string_view name) const = 0;
    virtual void SubscribeToTopic(const std::string& topic, Answer onDone) = 0;
    virtual void RequestToken(TextAnswer onToken) = 0;

    Event<const std::string&> TokenReceived;
    Event<const PushMessage&> MessageReceived;
};

}
