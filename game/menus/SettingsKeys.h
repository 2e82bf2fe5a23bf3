#pragma once
// The one definition of every key of the settings store: its name, its type and the value a
// reader gets when it was never written. Every reader and writer goes through these.
#include "platform/core/SettingsStore.h"

namespace nl {

/// An integer key; reads as `neverWritten` until first written.
struct IntKey {
    const char* name;
    int neverWritten = 0;
    int read(const SettingsStore& s) const { return s.hasKey(name) ? s.getInt(name) : neverWritten; }
    void write(SettingsStore& s, int value) const { s.setInt(name, value); }
    bool written(const SettingsStore& s) const { return s.hasKey(name); }
};

/// A float key; reads as `neverWritten` until first written.
struct FloatKey {
    const char* name;
    float neverWritten = 0.0f;
    float read(const SettingsStore& s) const { return s.getFloat(name, neverWritten); }
    void write(SettingsStore& s, float value) const { s.setFloat(name, value); }
    bool written(const SettingsStore& s) const { return s.hasKey(name); }
};

namespace keys {
/// Difficulty level 0..5 (see DifficultyLevel).
inline constexpr IntKey Difficulty{"Difficulty"};
/// 0 both Muldra and Grandpa, 1 Muldra only, 2 Grandpa only.
inline constexpr IntKey MuldraSelector{"MuldraSelector"};
/// 1 when the third chasing enemy takes part.
inline constexpr IntKey Nos{"Nos"};
/// 1 when the ghost takes part.
inline constexpr IntKey Wispeth{"Wispeth"};
/// 1 music on, 0 off.
inline constexpr IntKey Music{"Music"};
/// 1 once the collectible has been picked up; never cleared.
inline constexpr IntKey KX{"KX"};
/// The item layout 1..5 for the next start of the house; 0 none chosen yet.
inline constexpr IntKey randomNR{"randomNR"};
/// 1 low, 2 medium, 3 high, 0 none chosen (written by the low and high toggles).
inline constexpr IntKey QualitySettings{"QualitySettings"};
/// 1 low, 2 medium, 3 high (written by the quality drop-down); 0 shows as medium.
inline constexpr IntKey Quality{"Quality"};
/// Look sensitivity, the sensitivity slider's value.
inline constexpr FloatKey sens{"sens"};
/// 1 once the sensitivity slider has reported a change.
inline constexpr IntKey Newbie{"Newbie"};
/// 1 sound captions on (the default), 0 off.
inline constexpr IntKey Captions{"Captions", 1};
/// Display brightness, 1 as lit (the brightness slider's value).
inline constexpr FloatKey Brightness{"Brightness", 1.0f};
} // namespace keys

/// The stored difficulty numbers. Practice is stored as 4 although the setup screen lists it
/// after Nightmare.
enum class DifficultyLevel { Easy = 0, Normal = 1, Hard = 2, Extreme = 3, Practice = 4, Nightmare = 5 };

/// True for a stored "Difficulty" that names a level; other numbers apply no per-level setting.
inline bool isDifficultyLevel(int stored) { return stored >= 0 && stored <= 5; }

} // namespace nl
