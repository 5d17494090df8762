#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// The pictures and the music of the first run's story. Its end, natural or not, raises `Events::onStoryComplete`.
class ckMainStory final : public engine::Component {
public:
    static void describe(formats::Fields<ckMainStory>& field);

    static inline engine::Ref<ckMainStory> instance;
    static engine::Ref<ckMainStory> Instance() { return instance; }

    void PlayStory();
    void SkipStory();
    /// Freezes it, and tells nobody.
    void stop();

private:
    void onCreate() override { instance = this; }
    engine::Routine waitForEnd();

    engine::Ref<engine::Object> storyRoot;
    engine::RoutineHandle storyRoutine;
};

}  // namespace zestora
