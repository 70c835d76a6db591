/*
 * Turns the platform question into one of two control schemes, which a small service then holds
 * for whoever asks.
 */
#pragma once

namespace Orvandel::Platform {

enum class ControlScheme { Touch, Desktop };

namespace ControlSchemeRules {

// Whatever does not count as mobile gets Desktop.
constexpr ControlScheme Pick(bool isMobilePlatform) {
    return isMobilePlatform ? ControlScheme::Touch : ControlScheme::Desktop;
}

}

// Decided at start-up, for the whole run.
class ControlSchemeService {
public:
    explicit ControlSchemeService(ControlScheme scheme) : _scheme(scheme) {}

    ControlScheme Scheme() const { return _scheme; }
    bool IsDesktop() const { return _scheme == ControlScheme::Desktop; }

private:
    ControlScheme _scheme;
};

}
