#pragma once
// The sound captions switch, stored under "Captions" (on until switched off).
#include "game/menus/StoredToggle.h"

namespace nl {

class CaptionsToggle : public StoredToggle {
  public:
    CaptionsToggle() : StoredToggle(keys::Captions, 1) {}

  protected:
    /// Stored off: the toggle shows off.
    void notStoredAtStart() override { m_Toggle->setValue(false); }
};

} // namespace nl
