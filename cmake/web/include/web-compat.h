// Put in front of every file of the web build: what emscripten 3.1.6's libc++ and musl lack and
// the code uses.
#pragma once
#if defined(__cplusplus) && __cplusplus > 201703L
#include <version>
#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From> constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif
#endif

// musl has no renameat2(): it fails with ENOSYS, and callers take their portable path.
#include <errno.h>
#include <fcntl.h>
#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
static inline int renameat2(int, const char*, int, const char*, unsigned) {
    errno = ENOSYS;
    return -1;
}
#endif
