/*
 * Keeps the two build-time addresses in function-local statics, built on first call, so the
 * returned references stay valid.
 */
#include "game/menus/MenuLinks.h"

namespace nl {

const std::string& videoChannelUrl() {
    static const std::string url = NL_VIDEO_CHANNEL_URL;
    return url;
}

const std::string& communityChatUrl() {
    static const std::string url = NL_COMMUNITY_CHAT_URL;
    return url;
}

std::vector<std::string> menuLinks() { return {videoChannelUrl(), communityChatUrl()}; }

} // namespace nl
