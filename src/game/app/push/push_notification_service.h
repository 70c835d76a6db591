#pragma once

#include "engine/core/sender.h"
#include "engine/inject/container.h"
#include "engine/platform/platform.h"
#include "engine/platform/push_messaging.h"

namespace Orvandel::Notification {

// Signs an Android device up for broadcast notifications, which the system itself shows. Every failure is a warning
// in the log; nothing is retried.
class PushNotificationService final : public Engine::IDisposable, private Engine::Trackable {
public:
    static constexpr const char* ALL_DEVICES_TOPIC = "all";
    static constexpr const char* NOTIFICATION_PERMISSION = "android.permission.POST_NOTIFICATIONS";

    PushNotificationService(const Engine::Platform& platform, Engine::PushMessaging& messaging);

    Engine::Event<Engine::Sender, const std::string&> OnTokenReceivedEvent;
    // The title and the body.
    Engine::Event<Engine::Sender, const std::string&, const std::string&> OnMessageReceivedEvent;

    // Empty until one arrives.
    const std::string& DeviceToken() const { return _deviceToken; }
    bool IsReady() const { return _isReady; }
    bool IsPermissionGranted() const { return _isPermissionGranted; }

    void Dispose() override { _subscriptions.Clear(); }

private:
    template <class Answer>
    auto WhileAlive(void (PushNotificationService::*handler)(Answer));

    void OnDependenciesChecked(const std::optional<std::string>& status);
    void OnPermissionAnswered(bool isCompleted);
    void OnTopicAnswered(bool isCompleted);
    void OnTokenAnswered(const std::optional<std::string>& token);
    void ApplyToken(const std::string& token);
    void OnMessage(const Engine::PushMessage& message);

    Engine::PushMessaging& _messaging;
    Engine::Subscriptions _subscriptions;
    std::string _deviceToken;
    bool _isReady = false;
    bool _isPermissionGranted = false;
};

}
