/*
 * Keeps track of which animation a skeleton plays and how far it has come. `update` moves
 * `current` on, reports finished loops and takes the next playback from the queue when it is due.
 * `setAnimation`, `addAnimation` and the queue start theirs through `begin`, which decides whether
 * the old one stays in `previous` to blend from. Listeners run inside these calls and may start
 * another animation, so state is settled before an event is raised.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/skeleton_file.h"
#include "engine/scene/reference_resolver.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_COMPONENT(Skeleton);

void Skeleton::describe(formats::Fields<Skeleton>& field) {
    field.base<Drawable>();
    field("skeleton", &Skeleton::source);
    field("animation", &Skeleton::first);
    field("loop", &Skeleton::firstLoops);
    field("speed", &Skeleton::speed);
    field("unscaled", &Skeleton::unscaled);
}

void Skeleton::expose(Operations<Skeleton>& operation) {
    operation("playOnce", &Skeleton::playOnce);
    operation("playLooped", &Skeleton::playLooped);
}

void Skeleton::Source::readName(std::string_view name, formats::Resolver* resolver) {
    file = name.empty() ? nullptr : &SkeletonFile::named(name);
    checkFirstAnimation(resolver);
}

void Skeleton::FirstAnimation::readName(std::string_view text, formats::Resolver* resolver) {
    name = text;
    checkFirstAnimation(resolver);
}

// Called after either field is read, and does its work once both are there, so their order in the
// data doesn't matter. The result is dropped; the lookup itself is the check.
void Skeleton::checkFirstAnimation(formats::Resolver* resolver) {
    const Skeleton& skeleton = ReferenceResolver::from(resolver).holder().get<Skeleton>();
    if (skeleton.source.file != nullptr && !skeleton.first.name.empty()) {
        skeleton.file().animation(skeleton.first.name);
    }
}

// At 5 seconds into an animation of length 2, a loop stands at 1 with two loops done, while a
// single run stays at 2 and counts one.
float Skeleton::Playback::playhead() const {
    return loop ? static_cast<float>(std::fmod(elapsed, animation->length))
                : std::min(static_cast<float>(elapsed), animation->length);
}

int Skeleton::Playback::loopsDone() const {
    const int loops = static_cast<int>(elapsed / animation->length);
    return loop ? loops : std::min(loops, 1);
}

// Asking again for an animation that is still under way changes nothing, not even its loop flag or
// the queue. The lookup comes before the queue is cleared, so if it throws, the queue is kept.
void Skeleton::setAnimation(std::string_view name, bool loop) {
    if (!hasCurrent() || current.animation->name != name || current.hasEnded()) {
        const Playback next{&file().animation(name), loop};
        queue.clear();
        begin(next);
    }
}

void Skeleton::addAnimation(std::string_view name, bool loop, float delay) {
    const Playback next{&file().animation(name), loop};
    if (hasCurrent()) {
        queue.push_back({next, delay});
    } else {
        begin(next);
    }
}

// The playbacks point into the old file's animations, so all of them have to go with it.
void Skeleton::setSkeleton(std::string_view name) {
    source.file = &SkeletonFile::named(name);
    current = {};
    previous = {};
    queue.clear();
}

void Skeleton::clear() {
    cleared = true;
    queue.clear();
}

std::string Skeleton::animationName() const {
    return hasCurrent() ? current.animation->name : "";
}

std::vector<std::string> Skeleton::animationNames() const {
    std::vector<std::string> names;
    for (const SkeletonAnimation& animation : file().animations) {
        names.push_back(animation.name);
    }
    return names;
}

bool Skeleton::hasAnimation(std::string_view name) const {
    return std::ranges::count(file().animations, name, &SkeletonAnimation::name) > 0;
}

float Skeleton::length(std::string_view name) const {
    return file().animation(name).length;
}

// A default-made file stands in when no skeleton is set, so that callers need no null check.
const SkeletonFile& Skeleton::file() const {
    static const SkeletonFile none;
    return source.file != nullptr ? *source.file : none;
}

// An animation that was current before is kept but starts over, with nothing to blend from.
// `started` isn't raised here.
void Skeleton::onEnable() {
    if (current.animation == nullptr && !first.name.empty()) {
        current = {&file().animation(first.name), firstLoops};
    }
    current.elapsed = 0;
    previous = {};
}

void Skeleton::update() {
    const float step = speed * (unscaled ? stepSeconds : deltaTime());
    if (!hasCurrent() || step <= 0) {
        return;
    }
    const int loopsBefore = current.loopsDone();
    current.elapsed += step;
    previous.elapsed += step;
    if (current.loopsDone() > loopsBefore) {
        completed.raise(current.animation->name);
    }

    // A listener may have begun another animation, so `current` is asked again.
    const bool atLoopEnd = current.loopsDone() > loopsBefore || current.hasEnded();
    // A delay counts from the start of the current animation, not from the queueing: 0.5 cuts into
    // a 2-second loop at 0.5, while 0 waits for the loop's end. `hasEnded` matters for a playback
    // queued after a single run was over, when no further loop gets counted.
    if (!queue.empty() && (queue.front().delay > 0 ? current.elapsed >= queue.front().delay : atLoopEnd)) {
        // Copied and removed first, because a listener of `started` may change the queue.
        const Playback next = queue.front().playback;
        queue.erase(queue.begin());
        begin(next);
    }
}

// If walk is followed by run and then by jump before run has moved, `previous` is still walk, and
// jump blends from that. There is no blend into the same animation or between two that differ in
// `mirror`.
void Skeleton::begin(Playback next) {
    if (current.elapsed > 0) {
        previous = current;  // one that never moved is not worth blending from
    }
    const SkeletonAnimation* from = previous.animation;
    if (from == next.animation || (from != nullptr && from->mirror != next.animation->mirror)) {
        previous = {};
    }
    current = next;
    cleared = false;
    started.raise(current.animation->name);
}

}  // namespace engine
