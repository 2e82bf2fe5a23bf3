#pragma once
// Bad names in scene data are reported once each, so a per-frame call cannot flood the log.
#include "platform/core/Log.h"

#include <set>
#include <string>

namespace nl {

class WarnOnce {
public:
    /// Logs `message` as a warning the first time `key` is seen by this instance.
    void operator()(Log& log, const std::string& key, const std::string& message) {
        if (seen_.insert(key).second)
            log.warning(message);
    }

private:
    std::set<std::string> seen_;
};

} // namespace nl
