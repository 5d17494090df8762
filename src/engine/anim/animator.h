#pragma once

#include "engine/scene/component.h"

namespace engine {

struct AnimatorClip;
struct AnimatorRig;

/// Plays the keyframed clips of a file in data/animators/ on its object and that object's descendants, one clip at a
/// time. Whenever it is enabled it starts afresh, with the file's default clip if there is one.
class Animator final : public Component {
public:
    static void describe(formats::Fields<Animator>& field);
    static void expose(Operations<Animator>& operation);

    float speed = 1;
    bool unscaled = false;  ///< counts real time, so that it goes on in a pause

    /// Plays the clip that answers the trigger. While the animator is disabled the trigger waits for it.
    /// An unknown trigger, or one on a hidden object, does nothing.
    void setTrigger(const std::string& trigger);

    /// As `setTrigger`, by the clip's own name. The first pose is set inside the call; events follow from the end of
    /// the frame on.
    void play(const std::string& clip);

    /// In seconds at speed 1; 0 for an unknown clip.
    float clipLength(std::string_view clip) const;

    /// A clip that has ended stays current and keeps its last pose. Empty when none was played.
    std::string currentClip() const;
    bool isPlaying() const { return playing && isRunning(); }

private:
    friend class AnimatorClock;

    /// The file as a field: reading it binds its tracks and events to the holder's objects.
    struct Clips {
        std::shared_ptr<AnimatorRig> rig;

        void readName(std::string_view name, formats::Resolver* resolver);
        void relink(formats::Resolver& resolver);
    };

    void onEnable() override;
    void onDisable() override;
    const AnimatorClip* findClip(std::string_view name) const;
    void request(const AnimatorClip* clip);
    void enter(const AnimatorClip* clip);
    void advance();
    void finish();

    /// Both run the game's code, and return false when that stopped the clip or started one.
    bool pose();
    bool raiseEvents();

    Clips clips;
    const AnimatorClip* current = nullptr;
    const AnimatorClip* latched = nullptr;
    float playhead = 0;
    std::size_t nextEvent = 0;
    unsigned take = 0;  ///< counts the starts and stops
    bool playing = false;
    bool onClock = false;
};

}  // namespace engine
