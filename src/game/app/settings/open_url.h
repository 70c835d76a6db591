/*
 * Opens a web address through the platform, either a given one or the stored `url`; `Construct`
 * must run first to supply the platform.
 */
#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/component.h"

namespace Orvandel {

class OpenURL final : public Engine::Component {
public:
    std::string url;

    void Construct(Engine::Platform& platform) { _platform = &platform; }
    void OpenUrl(const std::string& address) { _platform->OpenUrl(address); }
    // Opens `url`.
    void Telegram() { OpenUrl(url); }

private:
    Engine::Platform* _platform = nullptr;
};

}
