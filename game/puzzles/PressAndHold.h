#pragma once
// The press-and-hold bar that frees the player from a bear trap: it fills while a pointer is
// held on the behaviour's object and drains slowly once let go. The trap and the on-screen
// control both are one.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace nl {

class UiImage;

class PressAndHold : public Behaviour, public PointerHandler {
  public:
    /// Fill per second while the press is held: empty to full in 2.5 seconds.
    static constexpr float kFillRate = 0.4f;
    /// Fill per second while it is not: full to empty in 10 seconds.
    static constexpr float kDrainRate = -0.1f;

    PressAndHold();
    ~PressAndHold() override;

    /// The bar this behaviour advances.
    Ref<UiImage> removeBar;
    /// True while a pointer is held on this behaviour's object.
    bool PressButton = false;

    /// Empties removeBar.
    void start() override;
    /// A press adds the last frame's duration to the bar and holds it.
    void onPointerDown(const PointerEvent& e) override;
    /// A release adds the last frame's duration too, and lets go.
    void onPointerUp(const PointerEvent& e) override;

    /// True when `bar` is full (a fill bar clamps, so a full one holds exactly 1).
    static bool isFull(const UiImage& bar);

  protected:
    /// One frame of filling or draining; the bar stays within 0..1.
    void advanceBar();
};

} // namespace nl
