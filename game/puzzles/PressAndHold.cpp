/*
 * Moves the bar up or down by frame time, choosing the direction from a flag that the pointer
 * events set and clear.
 */
#include "game/puzzles/PressAndHold.h"

#include "platform/core/Time.h"
#include "platform/ui/UiImage.h"

namespace nl {

PressAndHold::PressAndHold() = default;
PressAndHold::~PressAndHold() = default;

void PressAndHold::start() {
    removeBar->setFillAmount(0);
}

void PressAndHold::onPointerDown(const PointerEvent&) {
    removeBar->setFillAmount(removeBar->fillAmount() + time().deltaTime);
    PressButton = true;
}

void PressAndHold::onPointerUp(const PointerEvent&) {
    removeBar->setFillAmount(removeBar->fillAmount() + time().deltaTime);
    PressButton = false;
}

bool PressAndHold::isFull(const UiImage& bar) {
    return bar.fillAmount() == 1.0f;
}

void PressAndHold::advanceBar() {
    const float rate = PressButton ? kFillRate : kDrainRate;
    // In a frame of 0.02 s a held press adds 0.008, and a released one takes off 0.002.
    removeBar->setFillAmount(removeBar->fillAmount() + time().deltaTime * rate);
}

} // namespace nl
