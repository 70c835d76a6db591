#pragma once

#include <string>
#include <vector>

namespace Engine {
class ContentNode;
}

namespace Orvandel {

// What content/app.yaml says about the links of the settings page, the rewards for ads and promo codes.
struct AppConfig {
    static constexpr const char* ASSET_NAME = "content/app";

    struct Link {
        std::string caption;
        std::string url;  // empty while there is nothing to link to
    };

    // Throws Engine::ContentError.
    static AppConfig Read(const Engine::ContentNode& root);

    std::vector<Link> links;
    int goldForAd = 0;
    int silverForAd = 0;
    std::string promoUrl;  // empty while there is no server
};

}
