/*
 * Builds an AppConfig from the root node of its content. Unread keys are refused last, so a newly
 * supported key must be read before that call.
 */
#include "game/data/content/app_config.h"

#include "engine/assets/content.h"

namespace Orvandel {

AppConfig AppConfig::Read(const Engine::ContentNode& root) {
    AppConfig config;
    for (const Engine::ContentNode& node : root["links"].Items()) {
        Link& link = config.links.emplace_back();
        link.caption = node["caption"].Text();
        node.Read("url", link.url);
    }
    config.goldForAd = root["adRewards"]["gold"].Int(1);
    config.silverForAd = root["adRewards"]["silver"].Int(1);
    root.Read("promoUrl", config.promoUrl);
    root.RejectUnreadKeys();
    return config;
}

}
