#pragma once
// The ears of the scene, usually on the camera: 3D sources are attenuated by their distance to
// it and panned by their side of it. The most recently enabled live listener is used; with
// none, the ears sit at the world origin facing +z.
#include "platform/core/Component.h"

namespace nl {

class AudioSystem;

class AudioListener : public Component {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    AudioSystem* system_ = nullptr;
};

} // namespace nl
