#pragma once
// What happened in one game of the house, watched from outside: each lost day with what caught
// the player and in which room, and whether and when the player drove out. Read by the balance
// runs and by the tests that play whole games.
#include <string>
#include <vector>

namespace nl {

class Scene;

class GameRecord {
  public:
    struct Catch {
        int day = 0;           // the day that was lost, 1..5
        std::string by;        // "Muldra", "Grandpa", "NOS", "Wispeth" or "other"
        std::string room;      // where the player was
        float seconds = 0;     // game time since the house started
    };

    /// Call after each frame of the game loop, `dt` being that frame's length in seconds.
    void observe(const Scene& house, float dt);
    bool escaped() const { return escaped_; }
    bool gameOver() const { return gameOver_; }
    bool decided() const { return escaped_ || gameOver_; }
    float seconds() const { return seconds_; }
    /// Game time at which the ending began, or 0.
    float escapeSeconds() const { return escapeSeconds_; }
    const std::vector<Catch>& catches() const { return catches_; }
    /// One line, `key=value` pairs: "escaped=1 days_lost=2 seconds=312.5 catches=Muldra@Corridor@95,…" (each catch
    /// by whom, in which room, at which second).
    std::string summary() const;

  private:
    float day_ = 1;
    float seconds_ = 0;
    float escapeSeconds_ = 0;
    bool escaped_ = false;
    bool gameOver_ = false;
    std::vector<Catch> catches_;
};

/// The room of the house the point (x, z) lies in; "Yard" outside the house.
std::string roomAt(float x, float z);

} // namespace nl
