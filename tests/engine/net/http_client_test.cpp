/*
 * Runs the HTTP client against small servers on the same machine and checks what arrives on both
 * sides. A request is a shared object that the client fills in while the world is stepped, so the
 * tests start one, step until it is done and then read its body or error. Servers can hold their
 * replies back, which lets a test look at requests that are still under way.
 */
#include "engine/net/http_client.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/net/url.h"
#include "support/loopback_server.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Testing::LoopbackServer;
using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

class Http : public testing::Test {
protected:
    // The client's own time-out bounds every wait.
    template <class Condition>
    void StepUntil(Condition condition) {
        while (!condition()) {
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
    }

    // Returns a copy, so the caller can read the result after the shared request has been let go.
    HttpRequest Fetch(const std::string& url) {
        const auto request = client.Get(url);
        StepUntil([&] { return request->isDone; });
        return *request;
    }

    World world;
    HttpClient& client = world.Get<HttpClient>();
};

TEST_F(Http, QueryValuesReachTheServerIntact) {
    LoopbackServer server([](const Request& request) { return Reply{request.query.at("code")}; });
    // These values hold characters that mean something in a URL or a header: separators, a plus,
    // an escape that would decode to A, a fragment mark, letters beyond ASCII and a line break
    // that would begin a new header.
    for (const char* code : {"a&b=c d", "1+1%41#?", "ПРИВЕТ", "line\r\nHost: other"}) {
        EXPECT_EQ(Fetch(WithQuery(server.Url(), "code", code)).body, code);
    }
    // The address already has a query and a fragment, so the new value has to go between them and
    // leave key=7 as it was.
    EXPECT_EQ(Fetch(WithQuery(server.Url("/redeem?key=7#top"), "code", "x")).body, "x");
    EXPECT_EQ(server.Requests().back().query.at("key"), "7");
    // The empty view still points at "abc", so code that went by the pointer and not by the length
    // would return those letters.
    EXPECT_EQ(EscapeUrl(std::string_view("abc").substr(0, 0)), "");
}

TEST_F(Http, FramesGoOnWhileTheServerThinksAndADroppedRequestHarmsNoOther) {
    LoopbackServer server([](const Request& request) { return Reply{request.path}; });
    server.HoldReplies();
    auto dropped = client.Get(server.Url("/dropped"));
    const auto kept = client.Get(server.Url("/kept"));
    // The second condition ends the wait if the kept request fails early, for otherwise the loop
    // could run for ever.
    StepUntil([&] { return server.Requests().size() == 2 || kept->isDone; });
    EXPECT_FALSE(kept->isDone);

    // The weak pointer shows whether the client still holds the request after the caller has
    // dropped it and one step has passed.
    const std::weak_ptr<const HttpRequest> watch = dropped;
    dropped.reset();
    world.Step();
    EXPECT_TRUE(watch.expired());

    server.ReleaseReplies();
    StepUntil([&] { return kept->isDone; });
    EXPECT_TRUE(kept->Succeeded());
    EXPECT_EQ(kept->body, "/kept");
}

TEST_F(Http, OnlyAGoodAnswerWithinTheLimitSucceeds) {
    const std::string full(HttpClient::MAX_BODY_BYTES, 'x');
    // Each reply is paired with a text that the error must contain. The empty text marks the one
    // good case, a body of exactly the limit; one byte more fails, with or without a declared
    // length.
    const struct {
        Reply reply;
        const char* error;
    } cases[] = {
        {{.body = full}, ""},
        {{.body = full + "x"}, "longer than 65536"},
        {{.body = full + "x", .chunked = true}, "longer than 65536"},
        {{.body = "1,2", .status = 404}, "HTTP 404"},
        {{.body = "1,2", .status = 302}, "HTTP 302"},
        {{.status = 302, .location = "/"}, "redirects"},
        {{.status = 302, .location = "file:///etc/passwd"}, "\"file\" not supported"},
        {{.status = 302, .location = "ftp://127.0.0.1:1/"}, "\"ftp\" not supported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        LoopbackServer server([&](const Request&) { return c.reply; });
        const HttpRequest request = Fetch(server.Url());
        const bool isGood = *c.error == 0;
        EXPECT_EQ(request.Succeeded(), isGood);
        EXPECT_THAT(request.error, HasSubstr(c.error));
        // A failed request must not hand over a part of the body or the server's error page.
        EXPECT_EQ(request.body.size(), isGood ? full.size() : 0);
    }
}

TEST_F(Http, FollowsARedirect) {
    LoopbackServer target("5,6");
    LoopbackServer front(
        [&](const Request&) { return Reply{.body = "moved", .status = 302, .location = target.Url()}; });
    EXPECT_EQ(Fetch(front.Url()).body, "5,6");
}

TEST_F(Http, FailsWithoutAServerThatItCanTrust) {
    LoopbackServer impostor("1", LoopbackServer::Scheme::Https);
    EXPECT_THAT(Fetch(impostor.Url()).error, HasSubstr("certificate"));
    // The client gives up during the TLS handshake, before it has sent a request that the server
    // could record.
    EXPECT_TRUE(impostor.Requests().empty());

    // The temporary server is gone at the end of this statement, which leaves an address where it
    // no longer answers.
    const std::string closed = LoopbackServer("").Url();
    for (const std::string& url : {closed, std::string("file:///etc/passwd"), std::string()}) {
        EXPECT_FALSE(Fetch(url).Succeeded()) << url;
    }
}

TEST_F(Http, GivesUpOnASilentServer) {
    LoopbackServer server("late");
    server.HoldReplies();
    client.timeout = 50ms;
    EXPECT_THAT(Fetch(server.Url()).error, HasSubstr("timed out"));
}

}
}
