#include "engine/net/url.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <new>

namespace Engine {

std::string EscapeUrl(std::string_view text) {
    // To curl a length of zero means "up to the terminator", which a view need not have.
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) {
        throw std::bad_alloc();
    }
    return escaped.get();
}

std::string WithQuery(std::string_view url, std::string_view name, std::string_view value) {
    // A fragment is never sent, and would swallow whatever follows it.
    url = url.substr(0, url.find('#'));
    const char separator = url.find('?') == std::string_view::npos ? '?' : '&';
    return fmt::format("{}{}{}={}", url, separator, EscapeUrl(name), EscapeUrl(value));
}

}
