/*
 * Runs HTTP downloads without blocking, through one curl multi handle that is driven once a frame.
 * Get starts a transfer and returns a request shared with it; a later Input phase moves the bytes
 * and fills in the status and either the body or an error. The caller polls that request, and
 * letting go of it is how a download is cancelled.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace Engine {
namespace {

// Applied to redirects as well, so a server can't lead a request to another protocol such as file.
constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

bool IsSuccess(long status) {
    return status >= 200 && status < 300;
}

}

// Curl keeps pointers to this object and to its error buffer, so it must not move while the
// transfer exists. Hence it can't be copied and is held by unique_ptr.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, std::chrono::milliseconds timeout)
        : _multi(multi), _easy(curl_easy_init()) {
        CURLcode result = _easy ? Configure(url, timeout) : CURLE_FAILED_INIT;
        if (result == CURLE_OK && curl_multi_add_handle(_multi, _easy) != CURLM_OK) result = CURLE_FAILED_INIT;
        // A transfer that can't start is finished at once, so the caller sees the failure in the
        // request and not as an exception.
        if (result != CURLE_OK) Finish(result);
    }

    ~Transfer() {
        // The easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const std::shared_ptr<HttpRequest>& Request() const { return _request; }
    bool Owns(const CURL* easy) const { return easy == _easy; }
    // A use count of 1 means that only this transfer still holds the request, so nobody is waiting
    // for the answer.
    bool IsOver() const { return _request->isDone || _request.use_count() == 1; }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _request->status = static_cast<int>(status);
        _request->isDone = true;

        // Tested first, because curl itself only knows that writing failed and would report that.
        if (_isTooLong) {
            _request->error = fmt::format("The response is longer than {} bytes", MAX_BODY_BYTES);
        } else if (result != CURLE_OK) {
            // The buffer stays empty when curl has no details to give; the general text for the
            // code then stands in.
            _request->error = _errorText[0] ? _errorText : curl_easy_strerror(result);
        } else if (!IsSuccess(status)) {
            _request->error = fmt::format("HTTP {}", status);
        } else {
            _request->body = std::move(_received);
        }
    }

private:
    // A request that cannot be restricted as asked is not sent at all.
    CURLcode Configure(const std::string& url, std::chrono::milliseconds timeout) {
        const CURLcode results[] = {
            curl_easy_setopt(_easy, CURLOPT_URL, url.c_str()),
            curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS),
            curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS),
            curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L),
            curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS),
            curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L),
            curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L),
            curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count())),
            // Otherwise giving up on a request would wait for its name look-up, and freeze the frame.
            curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L),
            curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorText),
            curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive),
            curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this),
        };
        for (const CURLcode result : results) {
            if (result != CURLE_OK) return result;
        }
        return CURLE_OK;
    }

    // Taking fewer bytes than offered ends the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Checked before appending, so the body never grows past the limit; exactly MAX_BODY_BYTES
        // is still accepted.
        transfer._isTooLong = transfer._received.size() + count > MAX_BODY_BYTES;
        if (transfer._isTooLong) return 0;
        transfer._received.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy;
    std::shared_ptr<HttpRequest> _request = std::make_shared<HttpRequest>();
    std::string _received;
    bool _isTooLong = false;
    char _errorText[CURL_ERROR_SIZE] = {};
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // The transfers detach themselves from the multi handle as they are destroyed, so they must go
    // before it.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

// The result must be kept: if it is dropped, the next Input phase removes the transfer.
std::shared_ptr<const HttpRequest> HttpClient::Get(const std::string& url) {
    return _transfers.emplace_back(std::make_unique<Transfer>(_multi, url, timeout))->Request();
}

void HttpClient::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    // Finished transfers go one Input phase after their end; the request lives on for as long as
    // the caller holds it.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsOver(); });
    if (_transfers.empty()) return;

    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        for (const auto& transfer : _transfers) {
            if (message->msg == CURLMSG_DONE && transfer->Owns(message->easy_handle)) {
                // Only records the result. Removing the transfer here would change the list being
                // walked and invalidate the message.
                transfer->Finish(message->data.result);
            }
        }
    }
}

}
