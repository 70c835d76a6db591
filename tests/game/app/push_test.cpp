/*
 * Checks the start-up chain of push notifications, and the relaying of tokens and messages,
 * against a messaging object whose steps can be made to fail. A test first sets up that object,
 * then calls Start, which creates the service and runs the world briefly so that the steps can
 * finish. Outcomes are read from the service, from the messaging object and from the recorded log.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/push_messaging_stand_in.h"
#include "game/app/push/push_notification_service.h"
#include "support/run_for.h"

namespace Orvandel::Notification {
namespace {

using Engine::PushMessagingStandIn;
using Engine::RuntimePlatform;
using Step = PushMessagingStandIn::Step;

struct Device {
    PushNotificationService& Start(RuntimePlatform platform = RuntimePlatform::Android) {
        service.emplace(Engine::Platform{.kind = platform}, messaging);
        Testing::RunFor(world, 0.1);
        return *service;
    }

    Engine::Log::Recorder log;
    Engine::World world;
    PushMessagingStandIn& messaging = world.Get<PushMessagingStandIn>();
    // Optional, so that a test can change messaging before the service exists. As the last member
    // it is destroyed first, while the world that holds messaging is still alive.
    std::optional<PushNotificationService> service;
};

TEST(Push, AFailedStepIsOneWarningAndStopsOnlyWhatDependsOnIt) {
    // A failed dependency check, or a status other than "Available", stops everything after it. A
    // permission request that fails or is denied still leaves the topic and the token; a failed
    // topic does not stop the token.
    const struct {
        Step failing;
        const char* status;
        bool grants;
        const char* warning;
        bool isReady, isGranted, hasTopic, hasToken;
    } cases[] = {
        {Step::None, "Available", true, nullptr, true, true, true, true},
        {Step::DependencyCheck, "Available", true, "пуши выключены", false, false, false, false},
        {Step::None, "Outdated", true, "Outdated", false, false, false, false},
        {Step::Permission, "Available", true, "сорвался", true, false, true, true},
        {Step::None, "Available", false, "ЗАПРЕЩЕНЫ", true, false, true, true},
        {Step::Topic, "Available", true, "Не удалось подписаться", true, true, false, true},
        {Step::Token, "Available", true, "Не удалось получить токен", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning ? c.warning : "no failure");
        Device device;
        device.messaging.failingStep = c.failing;
        device.messaging.status = c.status;
        device.messaging.grantsPermission = c.grants;
        const PushNotificationService& push = device.Start();

        EXPECT_EQ(device.log.Count(Engine::Log::Level::Warning), c.warning ? 1 : 0);
        // The test for null comes first, because the row without a failure has no text to look
        // for.
        EXPECT_TRUE(!c.warning || device.log.Contains(c.warning));
        EXPECT_EQ(push.IsReady(), c.isReady);
        EXPECT_EQ(push.IsPermissionGranted(), c.isGranted);
        EXPECT_EQ(device.messaging.topics == std::vector<std::string>{"all"}, c.hasTopic);
        // The false rows work only if messaging's token differs from what DeviceToken returns
        // before one has arrived.
        EXPECT_EQ(push.DeviceToken() == device.messaging.token, c.hasToken);
    }
}

TEST(Push, StaysOffAnywhereButOnAndroid) {
    for (const RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::LinuxEditor}) {
        Device device;
        EXPECT_FALSE(device.Start(platform).IsReady());
        // The editor explains in one line why pushes are off; the desktop player stays silent.
        EXPECT_EQ(device.log.Count("[Push]"), platform == RuntimePlatform::LinuxEditor ? 1 : 0);
    }
}

TEST(Push, RelaysTokensAndMessagesUntilDisposedAndNeverLogsAWholeToken) {
    Device device;
    PushNotificationService& push = device.Start();
    std::string heard;
    const auto tokens = push.OnTokenReceivedEvent.Subscribe([&](auto, auto& token) { heard += token + ";"; });
    const auto messages = push.OnMessageReceivedEvent.Subscribe(
        [&](auto, auto& title, auto& body) { heard += title + "/" + body + ";"; });

    device.messaging.TokenReceived.Raise("123456789abc");
    // An empty token is neither relayed nor stored, so it adds no ";" to heard and DeviceToken
    // keeps the earlier value.
    device.messaging.TokenReceived.Raise("");
    device.messaging.MessageReceived.Raise({{{"Gift", "Come back"}}});
    // A message without a title and body is still relayed, with both empty, which gives the "/;"
    // at the end of heard.
    device.messaging.MessageReceived.Raise({});
    // After this, "late" reaches neither the listeners nor DeviceToken, but the last token can
    // still be read.
    push.Dispose();
    device.messaging.TokenReceived.Raise("late");

    EXPECT_EQ(heard, "123456789abc;Gift/Come back;/;");
    EXPECT_EQ(push.DeviceToken(), "123456789abc");
    EXPECT_TRUE(device.log.Contains("12345678"));
    // The log may show the first eight characters of a token; finding nine would mean that more of
    // it leaked.
    EXPECT_FALSE(device.log.Contains("123456789"));
}

}
}
