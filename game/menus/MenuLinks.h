#pragma once
// The two web addresses of the credits panel. They are settings of the build (the CMake cache
// variables NL_VIDEO_CHANNEL_URL and NL_COMMUNITY_CHAT_URL); the app allows only these.
#include <string>
#include <vector>

namespace nl {

/// The maker's video-channel address.
const std::string& videoChannelUrl();
/// The community chat invite address.
const std::string& communityChatUrl();
/// Both addresses: the app's whole allow-list of links.
std::vector<std::string> menuLinks();

} // namespace nl
