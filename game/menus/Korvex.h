#pragma once
// The credits panel's two link buttons; each opens only its own address of the build.
#include "platform/core/Behaviour.h"

namespace nl {

class Korvex : public Behaviour {
  public:
    void reflect(Reflector& r) override;
    /// Opens the maker's video channel in the system browser.
    void OpenURL();
    /// Opens the community chat invite in the system browser.
    void Dis();
};

} // namespace nl
