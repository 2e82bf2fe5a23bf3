/*
 * Builds a layer mask by setting one bit per listed layer: {0, 2, 40} gives 5.
 */
#include "platform/physics/PhysicsTypes.h"

namespace nl {

LayerMask layerMaskOf(std::initializer_list<int> layers) {
    LayerMask mask{0};
    for (int layer : layers)
        if (layer >= 0 && layer < 32)
            mask.bits |= 1u << layer;
    return mask;
}

} // namespace nl
