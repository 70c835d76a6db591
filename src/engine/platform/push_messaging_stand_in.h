#pragma once

#include <vector>

#include "engine/platform/push_messaging.h"
#include "engine/scene/world.h"

namespace Engine {

// Answers as a phone's push service would, one frame later, where there is none. No message ever arrives by itself.
class PushMessagingStandIn final : public PushMessaging, public System {
public:
    enum class Step { None, DependencyCheck, Permission, Topic, Token };

    void CheckDependencies(TextAnswer onStatus) override;
    void RequestPermission(Answer onDone) override;
    bool HasPermission(std::string_view) const override { return grantsPermission; }
    void SubscribeToTopic(const std::string& topic, Answer onDone) override;
    void RequestToken(TextAnswer onToken) override;

    void OnPhase(FramePhase phase) override;

    Step failingStep = Step::None;
    bool grantsPermission = true;
    std::string status = AVAILABLE;
    std::string token = "stand-in-token-of-no-real-device";

    std::vector<std::string> topics;

private:
    void AnswerLater(Step step, const std::string& text, TextAnswer answer);

    std::vector<std::function<void()>> _answers;
};

}
