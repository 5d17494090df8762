/*
 * Plays the story as an animation with a routine that waits out its length. PlayStory() starts
 * both, and the end event comes from waitForEnd() or from SkipStory().
 */
#include "ui/menus/main_story.h"

#include "analytics/analytics_manager.h"
#include "core/game/events.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "ui/menus/loading_game.h"

namespace zestora {

ENGINE_COMPONENT(ckMainStory);

void ckMainStory::describe(formats::Fields<ckMainStory>& field) {
    field("storyRoot", &ckMainStory::storyRoot);
}

void ckMainStory::PlayStory() {
    // The screens and the music belong to the loading scene, so they are left alone when its gate
    // is gone.
    if (const engine::Ref<LoadingGame> gate = LoadingGame::instance) {
        gate->loadingScreen->setActive(false);
        gate->makeInIndia->setActive(false);
        LoadingGame::PlayLocationAudio(gate->uiAudioSource, gate->uiAudio.storyAudioClip);
    }
    analytics().setScreenEvent(Screens::Story_Start);
    storyRoot->get<engine::Animator>().setTrigger("Play");
    storyRoutine = startRoutine(waitForEnd());
}

void ckMainStory::SkipStory() {
    // Cancels the wait first, so that waitForEnd() cannot raise the same event again.
    stop();
    Events::onStoryComplete.raise();
}

void ckMainStory::stop() {
    storyRoot->get<engine::Animator>().speed = 0;
    storyRoutine.stop();
}

engine::Routine ckMainStory::waitForEnd() {
    co_await engine::seconds(storyRoot->get<engine::Animator>().clipLength("MainStoyrAnim"));
    Events::onStoryComplete.raise();
    analytics().setScreenEvent(Screens::Story_Complete);
}

}  // namespace zestora
