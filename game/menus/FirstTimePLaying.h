#pragma once
// Marks a first run: the sensitivity slider has not reported a change yet.
#include "platform/core/Behaviour.h"

namespace nl {

class FirstTimePLaying : public Behaviour {
  public:
    void reflect(Reflector& r) override { Behaviour::reflect(r); }
    /// Stores "Newbie" 0 and writes "I'M NEW!!!" to the debug log.
    void start() override;
};

} // namespace nl
