#pragma once
// Sequences: timed routines written as coroutines that wait on game time.
//   Sequence Door::openSlowly() { play(); co_await wait(2); close(); }
// Keep each co_await a statement of its own and coroutine parameters by value.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace nl {

/// What a sequence waits for: `seconds` of game time, or of real time when `unscaled`.
struct WaitSeconds {
    float seconds;
    bool unscaled;
};

class Sequence {
public:
    struct promise_type {
        // Frames come from a pool: a chase starts a sequence every frame.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Lazy start; the runner resumes it at once, so it still runs inside the caller.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w) {
            pending = w;
            return {};
        }

        WaitSeconds pending{0, false};
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Sequence() {
        if (handle_)
            handle_.destroy();
    }
    /// Gives up ownership of the coroutine frame.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

} // namespace nl
