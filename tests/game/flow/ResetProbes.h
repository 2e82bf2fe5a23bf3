#pragma once
// Test-only chasing enemies that record when the house reset starts their "ResetAI".
#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "platform/core/Scene.h"

#include <vector>

namespace nl::test {

template <class Enemy> struct ResetProbe : Enemy {
    std::vector<double> resets;
    Sequence ResetAI() override {
        resets.push_back(this->scene().time().time);
        co_return;
    }
};

using MuldraProbe = ResetProbe<Muldra>;
using GrandpaProbe = ResetProbe<Grandpa>;
using NosProbe = ResetProbe<NOS>;

} // namespace nl::test
