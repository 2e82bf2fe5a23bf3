/*
 * Recycles coroutine frame memory: a destroyed frame's block goes onto the free list of its size
 * class, and the next frame of that class takes it from there. All sequences share one pool, which
 * has no locking, so frames must not be created or destroyed on several threads at once.
 */
#include "platform/core/Sequence.h"

#include <array>
#include <new>
#include <vector>

namespace nl {
namespace {

// Free lists of coroutine frames in 64-byte size classes up to 4 KiB; larger frames and
// sanitizer builds (which must see every allocation) use the global heap.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;

struct FreeFrame {
    FreeFrame* next;
};

class FramePool {
public:
    ~FramePool() {
        for (FreeFrame* head : heads_)
            while (head)
                ::operator delete(std::exchange(head, head->next));
    }
    void* allocate(std::size_t size) {
        const std::size_t c = sizeClass(size);
        if (!kPoolFrames || c >= kClasses)
            return ::operator new(size);
        if (FreeFrame* f = heads_[c]) {
            heads_[c] = f->next;
            return f;
        }
        // Allocates the full class size, 128 bytes for a 100-byte frame, so the block fits any
        // later frame of its class.
        return ::operator new((c + 1) * kGranule);
    }
    void release(void* frame, std::size_t size) {
        const std::size_t c = sizeClass(size);
        if (!kPoolFrames || c >= kClasses) {
            ::operator delete(frame);
            return;
        }
        heads_[c] = new (frame) FreeFrame{heads_[c]};
    }

private:
    // Sizes 1 to 64 give class 0, 65 gives 1, 4096 gives 63; 4097 gives 64, which goes to the
    // heap.
    static std::size_t sizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
    std::array<FreeFrame*, kClasses> heads_{};
};

FramePool& pool() {
    static FramePool instance;
    return instance;
}

} // namespace

void* Sequence::promise_type::operator new(std::size_t size) { return pool().allocate(size); }

void Sequence::promise_type::operator delete(void* frame, std::size_t size) {
    pool().release(frame, size);
}

} // namespace nl
