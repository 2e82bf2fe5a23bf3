#pragma once
// A loose object that is pushed once away from the player the first time it runs; switched on
// by the opening camera and off by every catch.
#include "platform/core/Behaviour.h"

namespace nl {

class AddforceItems : public Behaviour {};

} // namespace nl
