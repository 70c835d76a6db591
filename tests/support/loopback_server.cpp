/*
 * Serves HTTP or HTTPS from inside the test process. The constructor binds a port, starts a
 * listening thread and returns once the server runs. Each GET is then recorded, held back while
 * replies are on hold, and only after that passed to the handler, whose reply becomes the
 * response. The test's thread and the server's threads share the request list and the hold flag,
 * both guarded by one mutex.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Testing {
namespace {

constexpr const char* ADDRESS = "127.0.0.1";

// Valid from an hour ago to an hour ahead, since `X509_gmtime_adj` counts from now. The issuer is
// the certificate's own subject and the key signs itself. Signing comes last because the signature
// covers the fields set before it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    constexpr long VALID_SECONDS = 3600;
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -VALID_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), VALID_SECONDS);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(ADDRESS), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

void Send(const LoopbackServer::Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.location.empty()) {
        response.set_header("Location", reply.location);
    }
    if (!reply.chunked) {
        response.set_content(reply.body, "text/plain");
        return;
    }
    // The body is copied into the provider, which runs after the handler has returned and the
    // reply is gone. `done` marks the end, as no length was announced.
    response.set_chunked_content_provider("text/plain", [body = reply.body](size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        sink.done();
        return true;
    });
}

}

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    bool isHolding = false;
    std::vector<Request> requests;

    // Recording before waiting lets `Requests` show a request that is still held. The wait gives
    // up the mutex, so further requests can be recorded and `ReleaseReplies` can get in; with
    // nothing on hold it returns at once.
    void RecordAndWait(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        released.wait(lock, [this] { return !isHolding; });
    }
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler, Scheme scheme)
    : _state(std::make_unique<State>()) {
    // A machine's proxy cannot reach this process.
    setenv("no_proxy", ADDRESS, 1);

    _state->server = scheme == Scheme::Https ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *_state->server;
    // Stopping waits for idle connections, so none is kept.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this, handler = std::move(handler)](const httplib::Request& raw, httplib::Response& response) {
        // Only one value survives when a parameter is repeated in the query.
        const Request request{raw.path, {raw.params.begin(), raw.params.end()}};
        _state->RecordAndWait(request);
        // The mutex is free again here, so a handler may call `Requests`. Handlers can run on
        // several threads at once and must guard whatever state they share.
        Send(handler(request), response);
    });

    const int port = server.bind_to_any_port(ADDRESS);
    // Thrown before the thread starts, because the destructor does not run for a constructor that
    // throws and nothing would join it.
    if (port < 0) {
        throw std::runtime_error("Cannot listen on the loopback interface");
    }
    _state->origin =
        std::string(scheme == Scheme::Https ? "https://" : "http://") + ADDRESS + ":" + std::to_string(port);
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would ignore the destructor's stop.
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::LoopbackServer(std::string body, Scheme scheme)
    : LoopbackServer([body = std::move(body)](const Request&) { return Reply{body}; }, scheme) {}

LoopbackServer::~LoopbackServer() {
    // A held reply would keep its server thread waiting, and the join below would never return.
    ReleaseReplies();
    _state->server->stop();
    _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return _state->origin + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

void LoopbackServer::HoldReplies() {
    const std::lock_guard lock(_state->mutex);
    _state->isHolding = true;
}

void LoopbackServer::ReleaseReplies() {
    const std::lock_guard lock(_state->mutex);
    _state->isHolding = false;
    // Several requests may be waiting, each on its own thread.
    _state->released.notify_all();
}

}
