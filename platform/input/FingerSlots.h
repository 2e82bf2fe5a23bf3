#pragma once
// Turns a device's finger ids (large, arbitrary numbers) into the small pointer ids the game
// uses: each new finger gets the lowest free id from 0 up, held until it lifts. This keeps the
// touch list's index equal to the pointer id while fingers 0..n-1 are down.
#include <cstdint>
#include <map>

namespace nl {

class FingerSlots {
  public:
    /// The pointer id for a finger going down (the lowest free id, >= 0); an id it already holds
    /// is returned again.
    int acquire(int64_t deviceFinger);
    /// The pointer id held by `deviceFinger`, or -1 when it holds none.
    int find(int64_t deviceFinger) const;
    /// Frees the finger's id; returns it, or -1 when it held none.
    int release(int64_t deviceFinger);

  private:
    std::map<int64_t, int> held_;
};

} // namespace nl
