#pragma once
// Work shared out over a few threads while a scene loads: independent pieces (mesh tiles,
// sounds) whose results the caller then uses in a fixed order, so nothing depends on which
// thread did what.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace nl {

/// False in the page built without threads (a plain static host gives it none): all work then
/// runs on the calling thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

/// How many threads share out work: up to four, one without threads.
inline int workThreads() {
    static const int threads =
        kHasThreads ? std::clamp<int>(std::thread::hardware_concurrency(), 1, 4) : 1;
    return threads;
}

/// Calls work(i) for each i in 0 .. count-1, once each, on up to workThreads() threads (the
/// calling one among them); returns when all are done. `work` must touch nothing another call
/// touches.
template <class F> void forEachInParallel(int count, F&& work) {
    const int threads = workThreads();
    std::atomic<int> next{0};
    auto drain = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(threads, count); ++t)
        helpers.emplace_back(drain);
    drain();
    for (std::thread& t : helpers)
        t.join();
}

} // namespace nl
