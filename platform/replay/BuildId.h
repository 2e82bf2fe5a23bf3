#pragma once
// The identity of this build: source revision (with a hash of uncommitted changes), build type,
// compiler and flags. Recordings name it; a replay refuses a recording of another build.

namespace nl {

/// "<revision> <build type> <compiler> <flags hash>"; the same for every run of one build.
const char* buildId();

} // namespace nl
