#pragma once

#include "engine/draw/drawable.h"

namespace engine {

struct SkeletonAnimation;
struct SkeletonFile;

/// Pictures on bones, from a file in data/skeletons/, in the world or in the interface. It keeps time every frame but
/// is posed only when it is drawn or asked. Being shown again restarts the animation, without a notice.
class Skeleton final : public Drawable {
public:
    static void describe(formats::Fields<Skeleton>& field);
    static void expose(Operations<Skeleton>& operation);

    float speed = 1;
    bool unscaled = false;  ///< counts real time, so that it goes on in a pause

    Event<std::string> started;
    Event<std::string> completed;  ///< at the end of every loop

    /// Changes to another file of data/skeletons/, with no animation playing. Throws for an unknown name.
    void setSkeleton(std::string_view name);

    /// Blends into the animation and forgets the queue; does nothing when that animation is playing.
    /// Throws for a name that the skeleton lacks.
    void setAnimation(std::string_view name, bool loop = true);

    /// Queues an animation to begin `delay` seconds after the one before it began. With no delay it begins when that
    /// one ends its present loop, and with nothing playing, at once.
    void addAnimation(std::string_view name, bool loop = true, float delay = 0);

    /// Forgets the animation and the queue, and keeps the pose.
    void clear();

    /// An animation that has ended stays current. Empty after `clear`.
    std::string animationName() const;
    std::vector<std::string> animationNames() const;
    bool hasAnimation(std::string_view name) const;
    float length(std::string_view name) const;  ///< seconds at speed 1

    bool hasBone(std::string_view name) const;
    /// In world space. Throws for a bone that the skeleton lacks.
    Vec2 bonePosition(std::string_view name) const;

    void draw(Painter& painter) override;
    Box bounds() const override;
    /// What each of its seen pictures covers, in the object's local space: a closer outline than `bounds`.
    std::vector<Box> partBounds() const;

private:
    struct Source {
        const SkeletonFile* file = nullptr;
        void readName(std::string_view name, formats::Resolver* resolver);
    };

    struct FirstAnimation {
        std::string name;
        void readName(std::string_view text, formats::Resolver* resolver);
    };

    /// A picture as it is posed, in the object's space.
    struct Part;

    struct Playback {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        double elapsed = 0;

        float playhead() const;
        int loopsDone() const;
        bool hasEnded() const { return !loop && loopsDone() > 0; }
    };

    struct Queued {
        Playback playback;
        float delay = 0;
    };

    /// Whichever of the two fields is read second finds an animation that the file lacks.
    static void checkFirstAnimation(formats::Resolver* resolver);

    void onEnable() override;
    void update() override;
    void playOnce(const std::string& name) { setAnimation(name, false); }
    void playLooped(const std::string& name) { setAnimation(name, true); }
    bool hasCurrent() const { return current.animation != nullptr && !cleared; }
    void begin(Playback next);
    const SkeletonFile& file() const;
    Affine boneToParent(std::size_t bone) const;
    Affine pixelsToLocal() const;
    std::vector<Part> pose() const;

    Source source;
    FirstAnimation first;
    bool firstLoops = true;

    Playback current;
    Playback previous;  ///< while `current` is being blended in
    std::vector<Queued> queue;
    bool cleared = false;
};

}  // namespace engine
