#pragma once
// The house reset between days: closes every door and drawer and puts the chasing enemies back
// on patrol.
#include "platform/core/Behaviour.h"

namespace nl {

class DayReset : public Behaviour {
  public:
    void reflect(Reflector& r) override;

    /// Closes the house now and starts the enemies' return to patrol two seconds later.
    void ResetAll();
};

} // namespace nl
