/*
 * Plays clips on a scene object: a clip's tracks drive bound properties and its events run bound
 * actions. Loading a file builds the rig, triggers and play requests choose a clip, and enter
 * starts it and puts the animator on the shared clock, which then calls advance each frame.
 * Driving a property or running an action can start another clip or disable this very animator.
 * Each such change raises take, and a loop that sees a different take stops at once.
 */
#include "engine/anim/animator.h"

#include "engine/anim/animated_property.h"
#include "engine/anim/animation_json.h"
#include "engine/base/system.h"
#include "engine/scene/reference_resolver.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Sixtieths do not add up exactly, and a clip of 0.5 s should still end in its thirtieth frame.
constexpr float timeSlack = 1e-4f;

Object& descendant(Object& holder, const std::string& path) {
    const Ref<Object> found = path == "." ? holder : holder.findChild(path);
    if (!found) {
        throw formats::Error("there is no such child");
    }
    return *found;
}

}  // namespace

/// A file's channels and actions, in the file's order, bound to one animator's objects.
struct AnimatorRig {
    const AnimatorFile* file = nullptr;
    // Tracks refer to properties, and events to actions, by index, so both lists must keep the
    // file's order without gaps.
    std::vector<AnimatedProperty> properties;
    std::vector<Action> actions;

    // Channels that the coming clip also drives are left alone, so their found values survive the
    // change and its offsets do not pile up on the old clip's. With no clip, everything is
    // released.
    void releaseAllBut(const AnimatorClip* clip) {
        for (std::size_t channel = 0; channel < properties.size(); ++channel) {
            if (clip == nullptr || std::ranges::count(clip->tracks, channel, &AnimatorClip::Track::channel) == 0) {
                properties[channel].release();
            }
        }
    }
};

/// Advances the animators that are playing; the others cost nothing.
class AnimatorClock final : public System {
public:
    void add(Animator& animator) {
        if (!std::exchange(animator.onClock, true)) {
            animators.emplace_back(animator);
        }
    }

    /// By index, since an event may start more; those wait for the next frame.
    void afterUpdate() override {
        for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
            if (Animator* animator = animators[i].get(); animator != nullptr && animator->isPlaying()) {
                guarded("an animator", [animator] { animator->advance(); });
            }
        }
        // Lowering onClock together with the removal lets add take the animator in again later.
        // One that was restarted during this frame is still playing and simply stays.
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            if (animator) {
                animator->onClock = animator->isPlaying();
            }
            return !animator || !animator->onClock;
        });
    }

private:
    std::vector<Ref<Animator>> animators;
};

ENGINE_COMPONENT(Animator);

void Animator::describe(formats::Fields<Animator>& field) {
    field("clips", &Animator::clips);
    field("speed", &Animator::speed);
    field("unscaled", &Animator::unscaled);
}

void Animator::expose(Operations<Animator>& operation) {
    operation("setTrigger", &Animator::setTrigger);
    operation("playClip", &Animator::play);
}

void Animator::Clips::readName(std::string_view name, formats::Resolver* resolver) {
    // The old rig goes first and the new one is stored only when complete, so a file that fails
    // halfway leaves the animator without a rig.
    rig.reset();
    if (name.empty()) {
        return;
    }
    Object& holder = ReferenceResolver::from(resolver).holder();
    AnimatorRig bound{&AnimatorFile::named(name)};
    const std::string place = "animators/" + std::string(name) + ".json: ";
    for (const AnimatorChannel& channel : bound.file->channels) {
        animation_json::within(place + channel.path, [&] {
            bound.properties.emplace_back(descendant(holder, channel.path), channel.property);
        });
    }
    for (const std::string& action : bound.file->actions) {
        animation_json::within(place + action, [&] { bound.actions.emplace_back().readName(action, resolver); });
    }
    rig = std::make_shared<AnimatorRig>(std::move(bound));
}

/// The copy remembers the authored values too, since it may have been taken in the middle of a clip.
void Animator::Clips::relink(formats::Resolver& resolver) {
    if (!rig) {
        return;
    }
    // The copy still shares the original's rig at this point. It needs its own before relinking,
    // or both animators would drive the copy's objects.
    rig = std::make_shared<AnimatorRig>(*rig);
    for (AnimatedProperty& property : rig->properties) {
        property.relink(resolver);
    }
    for (Action& action : rig->actions) {
        action.relink(resolver);
    }
}

void Animator::setTrigger(const std::string& trigger) {
    if (clips.rig) {
        request(clips.rig->file->clipForTrigger(trigger));
    }
}

void Animator::play(const std::string& clip) {
    request(findClip(clip));
}

float Animator::clipLength(std::string_view clip) const {
    const AnimatorClip* found = findClip(clip);
    return found != nullptr ? found->length : 0;
}

std::string Animator::currentClip() const {
    return current != nullptr ? current->name : "";
}

const AnimatorClip* Animator::findClip(std::string_view name) const {
    return clips.rig ? clips.rig->file->findClip(name) : nullptr;
}

// A clip requested before the animator was running takes precedence over the default one, and is
// used up by it.
void Animator::onEnable() {
    if (clips.rig) {
        enter(latched != nullptr ? std::exchange(latched, nullptr) : findClip(clips.rig->file->defaultClip));
    }
}

void Animator::onDisable() {
    current = nullptr;
    playing = false;
    ++take;
}

// An unknown clip or an inactive object drops the request. An active object whose animator is not
// running yet keeps it for onEnable, where a later request replaces an earlier one.
void Animator::request(const AnimatorClip* clip) {
    if (clip == nullptr || !object().isActiveInHierarchy()) {
        return;
    }
    if (isRunning()) {
        enter(clip);
    } else {
        latched = clip;
    }
}

void Animator::enter(const AnimatorClip* clip) {
    const unsigned thisTake = ++take;
    current = clip;
    playing = clip != nullptr;
    playhead = 0;
    nextEvent = 0;
    clips.rig->releaseAllBut(clip);
    // Releasing a property may itself disable the animator or start another clip; the newer take
    // then stands, and this call must not pose over it.
    if (playing && take == thisTake) {
        shared<AnimatorClock>().add(*this);
        pose();
    }
}

void Animator::advance() {
    const float step = speed * (unscaled ? stepSeconds : deltaTime());
    // Without forward movement the clip holds its pose; a negative speed does not play it
    // backwards.
    if (step <= 0) {
        return;
    }
    playhead += step;
    const bool reachedEnd = playhead + timeSlack >= current->length;
    if (reachedEnd && current->loop) {
        // Events up to the end are raised before the playhead wraps, or those near the end would
        // be lost. With a length of 2, a playhead of 2.25 finishes the old round and continues at
        // 0.25.
        if (!raiseEvents()) {
            return;
        }
        // Thanks to the slack, the end can be reached at 1.99995 of 2. Raising that to 2 first
        // makes it wrap to 0; otherwise it would stay near the end and the new round would raise
        // its events at once.
        playhead = std::fmod(std::max(playhead, current->length), current->length);
        nextEvent = 0;
    } else if (reachedEnd) {
        playhead = current->length;
    }
    // The pose comes before the events, so actions find the objects already in place for this
    // frame.
    if (pose() && raiseEvents() && reachedEnd && !current->loop) {
        finish();
    }
}

// Without a next clip the last pose stays and current still names the clip. A next name that is
// not found enters no clip, which releases all properties.
void Animator::finish() {
    playing = false;
    if (!current->next.empty()) {
        enter(findClip(current->next));
    }
}

// Returns false when a driven property led to a new take; the remaining tracks belong to the old
// clip and are skipped.
bool Animator::pose() {
    const unsigned thisTake = take;
    for (const AnimatorClip::Track& track : current->tracks) {
        clips.rig->properties[track.channel].drive(track.keys.at(playhead));
        if (take != thisTake) {
            return false;
        }
    }
    return true;
}

bool Animator::raiseEvents() {
    const unsigned thisTake = take;
    const auto& events = current->events;
    while (take == thisTake && nextEvent < events.size() && events[nextEvent].time <= playhead + timeSlack) {
        // The index moves on before the action runs, so an action that fails is not repeated in
        // the next frame.
        const Action& action = clips.rig->actions[events[nextEvent++].action];
        guarded("an animation event", action);
    }
    return take == thisTake;
}

}  // namespace engine
