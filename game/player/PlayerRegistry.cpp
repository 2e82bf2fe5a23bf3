/*
 * Enters the player-side behaviours into a component registry, pairing each class with a string
 * name. The includes supply the complete class for each template argument.
 */
#include "game/GameRegistry.h"
#include "game/player/CameraFollow.h"
#include "game/player/Camerapos.h"
#include "game/player/CharacterControl.h"
#include "game/player/CharacterControllerHidePlayer.h"
#include "game/player/CrouchBlock.h"
#include "game/player/FixedTouchField.h"
#include "game/player/GroundCheck.h"
#include "game/player/HandholdFollowerCam.h"
#include "game/player/HidePlayer.h"
#include "game/player/JoyStick.h"
#include "game/player/Lookat.h"
#include "game/player/MapLimits.h"
#include "game/player/MobileInput.h"
#include "game/player/PITIO.h"
#include "game/player/handObjectMoves.h"
#include "game/player/pushRigidbody.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

// Each string repeats its class name letter for letter, including the lower-case starts of
// handObjectMoves and pushRigidbody and the odd capitals of Camerapos. A renamed class therefore
// needs its string looked at separately, because the compiler does not compare the two. A new
// behaviour needs both an include above and a line here.
void registerPlayerBehaviours(ComponentRegistry& registry) {
    registry.add<HidePlayer>("HidePlayer");
    registry.add<CameraFollow>("CameraFollow");
    registry.add<Camerapos>("Camerapos");
    registry.add<HandholdFollowerCam>("HandholdFollowerCam");
    registry.add<handObjectMoves>("handObjectMoves");
    registry.add<Lookat>("Lookat");
    registry.add<CrouchBlock>("CrouchBlock");
    registry.add<MapLimits>("MapLimits");
    registry.add<pushRigidbody>("pushRigidbody");
    registry.add<PITIO>("PITIO");
    registry.add<JoyStick>("JoyStick");
    registry.add<FixedTouchField>("FixedTouchField");
    registry.add<MobileInput>("MobileInput");
    registry.add<CharacterControl>("CharacterControl");
    registry.add<GroundCheck>("GroundCheck");
    registry.add<CharacterControllerHidePlayer>("CharacterControllerHidePlayer");
}

} // namespace nl
