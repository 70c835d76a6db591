#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// A real HTTP server on a free port of 127.0.0.1, for as long as the object lives.
class LoopbackServer {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> query;  // decoded
    };

    struct Reply {
        std::string body = {};
        int status = 200;
        std::string location = {};
        bool chunked = false;  // sent without its length
    };

    // An https server shows a certificate that is right for its address but signed by nobody.
    enum class Scheme { Http, Https };

    // The handler answers every GET, on a thread of the server.
    explicit LoopbackServer(std::function<Reply(const Request&)> handler, Scheme scheme = Scheme::Http);
    // Answers every GET with this body.
    explicit LoopbackServer(std::string body, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    std::string Url(const std::string& path = "/") const;
    std::vector<Request> Requests() const;

    // Requests are received but not answered until `ReleaseReplies`.
    void HoldReplies();
    void ReleaseReplies();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
