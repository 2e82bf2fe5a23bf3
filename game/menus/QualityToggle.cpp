/*
 * Applies the toggle's own level whenever StoredToggle reports it on.
 */
#include "game/menus/QualityToggle.h"

#include "game/menus/Quality.h"

namespace nl {

void QualityToggle::switchedOn() { applyQualityLevel(*this, level_); }

} // namespace nl
