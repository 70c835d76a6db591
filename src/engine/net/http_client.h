#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace Engine {

struct HttpRequest {
    bool isDone = false;

    // 0 when no answer came.
    int status = 0;

    // Empty after a failure.
    std::string body;

    // Why it failed: no connection, a time-out, too long a body, a status outside 200..299.
    std::string error;

    bool Succeeded() const { return isDone && error.empty(); }
};

// GET over http or https, with certificates verified. It works a little each frame and never waits.
class HttpClient : public System {
public:
    static constexpr std::size_t MAX_BODY_BYTES = std::size_t{64} * 1024;

    // Real time, for a whole request with its redirects.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);

    HttpClient();
    ~HttpClient() override;

    // Watch `isDone` from frame to frame. Dropping the result cancels the request. See url.h for queries.
    [[nodiscard]] std::shared_ptr<const HttpRequest> Get(const std::string& url);
    bool IsBusy() const { return !_transfers.empty(); }

    void OnPhase(FramePhase phase) override;

private:
    class Transfer;

    void* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}
