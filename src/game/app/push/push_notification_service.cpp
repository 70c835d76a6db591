/*
 * On an Android device, construction starts a dependency check, and an available answer leads on
 * to the token and message subscriptions, the permission question, the topic and the token
 * request. Answers come back through handlers wrapped by WhileAlive. A token that was asked for
 * and one that arrives by event both end in ApplyToken, which stores and announces it. In the
 * editor and on other platforms nothing is requested, so IsReady stays false.
 */
#include "game/app/push/push_notification_service.h"

#include "engine/core/log.h"

namespace Orvandel::Notification {
namespace {

namespace Log = Engine::Log;

// The whole token would let a reader of the log send to the device.
constexpr std::size_t LOGGED_TOKEN_LENGTH = 8;

}

// A request cannot be taken back, so its answer may outlast the service.
template <class Answer>
auto PushNotificationService::WhileAlive(void (PushNotificationService::*handler)(Answer)) {
    // The lambda holds a lifetime handle beside the plain `this` and tests it first, because the
    // pointer alone would dangle once the service is gone.
    return [this, handler, lifetime = GetLifetime()](Answer answer) {
        if (lifetime.IsAlive()) (this->*handler)(answer);
    };
}

PushNotificationService::PushNotificationService(const Engine::Platform& platform, Engine::PushMessaging& messaging)
    : _messaging(messaging) {
    // The editor is tested first, so it wins whatever platform kind is reported.
    if (platform.IsEditor()) {
        Log::Info("[Push] В редакторе пуши не приходят — проверять только на устройстве.");
    } else if (platform.kind == Engine::RuntimePlatform::Android) {
        messaging.CheckDependencies(WhileAlive(&PushNotificationService::OnDependenciesChecked));
    }
}

void PushNotificationService::OnDependenciesChecked(const std::optional<std::string>& status) {
    // No value means that the check itself failed; a value other than AVAILABLE is the reason it
    // gave. Both return before anything is subscribed or requested.
    if (!status) return Log::Warning("[Push] Проверка зависимостей сервиса пушей сорвалась — пуши выключены.");
    if (*status != Engine::PushMessaging::AVAILABLE) {
        return Log::Warning("[Push] Сервис пушей недоступен — пуши выключены: {}", *status);
    }
    // Subscribed ahead of the requests below, so that a token event raised while they run is not
    // missed.
    _subscriptions += _messaging.TokenReceived.Subscribe([this](const std::string& token) { ApplyToken(token); });
    _subscriptions += _messaging.MessageReceived.Subscribe([this](const auto& message) { OnMessage(message); });
    _messaging.RequestPermission(WhileAlive(&PushNotificationService::OnPermissionAnswered));
    _messaging.SubscribeToTopic(ALL_DEVICES_TOPIC, WhileAlive(&PushNotificationService::OnTopicAnswered));
    _messaging.RequestToken(WhileAlive(&PushNotificationService::OnTokenAnswered));
    // Tells that the requests were made, not how they were answered: a refused permission or a
    // failed topic leaves it true.
    _isReady = true;
}

void PushNotificationService::OnPermissionAnswered(bool isCompleted) {
    if (!isCompleted) return Log::Warning("[Push] Запрос разрешения на уведомления сорвался.");
    // A completed request does not mean consent, so the grant is read separately.
    _isPermissionGranted = _messaging.HasPermission(NOTIFICATION_PERMISSION);
    if (_isPermissionGranted) return Log::Info("[Push] Уведомления разрешены системой.");
    Log::Warning(
        "[Push] Уведомления ЗАПРЕЩЕНЫ в настройках телефона — пуши доходят, но Android их не показывает. "
        "Настройки → Приложения → игра → Уведомления.");
}

void PushNotificationService::OnTopicAnswered(bool isCompleted) {
    if (!isCompleted) return Log::Warning("[Push] Не удалось подписаться на топик рассылки.");
    Log::Info("[Push] Подписка на топик рассылки оформлена.");
}

void PushNotificationService::OnTokenAnswered(const std::optional<std::string>& token) {
    if (!token) return Log::Warning("[Push] Не удалось получить токен устройства.");
    ApplyToken(*token);
}

void PushNotificationService::ApplyToken(const std::string& token) {
    // An empty token must neither overwrite a stored one nor reach the listeners.
    if (token.empty()) return;
    _deviceToken = token;
    Log::Info("[Push] Токен устройства: {}", token.substr(0, LOGGED_TOKEN_LENGTH));
    OnTokenReceivedEvent.Raise(this, token);
}

void PushNotificationService::OnMessage(const Engine::PushMessage& message) {
    // A message without a notification part still raises the event, with a default-constructed
    // title and body.
    const auto [title, body] = message.notification.value_or(Engine::PushNotification{});
    Log::Info("[Push] Получено сообщение. Заголовок: «{}», текст: «{}»", title, body);
    OnMessageReceivedEvent.Raise(this, title, body);
}

}
