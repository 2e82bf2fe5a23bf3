#pragma once
// Captions for the sounds that matter, each with the side it comes from relative to the view:
// the listed sounds while they play within earshot, an enemy's footsteps while it walks
// within earshot, and a door an enemy opens. Stored setting "Captions" turns them off.
#include "platform/core/Behaviour.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace nl {

class EnemyOpenDoor;
class SoundSource;
class UiText;

class SoundCaptions : public Behaviour {
  public:
    SoundCaptions();
    ~SoundCaptions() override;

    /// A sound captioned while it plays (and loud enough to hear).
    struct Heard {
        Ref<SoundSource> sound;
        std::string caption;
        void reflect(Reflector& r);
    };
    /// Something whose footsteps are captioned while it walks.
    struct Walker {
        Ref<SceneObject> body;
        std::string caption = "Footsteps";
        void reflect(Reflector& r);
    };

    /// The player's ears: earshot is measured from here. The sides are told from the view on
    /// screen: this, or while hiding the hiding place's camera, which may face anywhere.
    Ref<SceneObject> Listener;
    std::vector<Heard> sounds;
    std::vector<Walker> walkers;
    /// The doors enemies open ("A door opens").
    std::vector<Ref<EnemyOpenDoor>> doors;
    /// Metres within which footsteps and doors are heard (> 0).
    float earshot = 12;
    /// Seconds a caption stays after its sound ends (> 0).
    float holdSeconds = 2.5f;
    /// At most this many captions at once, newest last.
    int maxLines = 3;
    /// The panel and its text.
    Ref<SceneObject> Panel;
    Ref<UiText> Text;

    void reflect(Reflector& r) override;
    void update() override;

    /// "left", "right", "ahead" or "behind": where `from` lies seen from the view on screen.
    std::string side(Vec3 from) const;

  private:
    const SceneObject& view() const;
    void hear(const std::string& caption, std::optional<Vec3> from);
    void listen();
    void show();

    struct Line {
        std::string caption;
        std::string text;
        float left;
    };
    std::vector<Line> lines_;
    std::vector<Vec3> lastSeen_;
    std::vector<bool> doorWasOpen_;
};

} // namespace nl
