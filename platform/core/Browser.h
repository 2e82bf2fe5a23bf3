#pragma once
// Opening a web address in the system browser, limited to the addresses the build allows.
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace nl {

/// True when `url` starts with "http://" or "https://", holds no whitespace or control
/// characters, and equals one of `allowed` exactly.
bool isOpenableUrl(const std::string& url, const std::vector<std::string>& allowed);

/// Starts "xdg-open <url>" (found on PATH, no shell) without waiting for it; the child is reaped
/// in the background. In the page, the browser opens the address in a new tab. Returns false,
/// with a warning in `log`, when the address is refused or xdg-open cannot be started.
bool openUrl(const std::string& url, const std::vector<std::string>& allowed, Log& log);

} // namespace nl
