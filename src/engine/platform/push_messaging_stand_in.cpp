/*
 * Queues an answer for each request and delivers the whole queue in the next Input phase, so no
 * caller is answered from inside its own call. The outcome is settled when the request is made: a
 * later change of failingStep does not touch answers already queued.
 */
#include "engine/platform/push_messaging_stand_in.h"

namespace Engine {

void PushMessagingStandIn::CheckDependencies(TextAnswer onStatus) {
    AnswerLater(Step::DependencyCheck, status, std::move(onStatus));
}

void PushMessagingStandIn::RequestPermission(Answer onDone) {
    _answers.push_back(std::bind_front(std::move(onDone), failingStep != Step::Permission));
}

void PushMessagingStandIn::SubscribeToTopic(const std::string& topic, Answer onDone) {
    const bool isCompleted = failingStep != Step::Topic;
    if (isCompleted) topics.push_back(topic);
    _answers.push_back(std::bind_front(std::move(onDone), isCompleted));
}

void PushMessagingStandIn::RequestToken(TextAnswer onToken) {
    AnswerLater(Step::Token, token, std::move(onToken));
}

void PushMessagingStandIn::AnswerLater(Step step, const std::string& text, TextAnswer answer) {
    _answers.push_back(std::bind_front(std::move(answer), failingStep == step ? std::nullopt : std::optional(text)));
}

void PushMessagingStandIn::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    // The queue is emptied before the first answer runs. A request made inside an answer therefore
    // waits for the next Input phase instead of growing the vector being walked.
    for (const auto& answer : std::exchange(_answers, {})) answer();
}

}
