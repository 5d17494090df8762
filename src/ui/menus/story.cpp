/*
 * Plays the timed captions of a story and offers a button to skip it. `StartStoryText` reaches the
 * component through `instance`, which is set when the component is enabled, so that has to happen
 * first. The skip itself is left to `ckMainStory`; when the story reports its completion, the
 * button stops responding.
 */
#include "ui/menus/story.h"

#include "core/game/events.h"
#include "engine/anim/tween.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/menus/main_story.h"

namespace zestora {

ENGINE_COMPONENT(UIStory);

void UIStory::Story::describe(formats::Fields<Story>& field) {
    field("story", &Story::story);
    field("storyTime", &Story::storyTime);
}

void UIStory::describe(formats::Fields<UIStory>& field) {
    field("skipButton", &UIStory::skipButton);
    field("txStory", &UIStory::txStory);
    field("mainStoryText", &UIStory::mainStoryText);
}

void UIStory::expose(engine::Operations<UIStory>& operation) {
    operation("OnSkipButtonClick", &UIStory::OnSkipButtonClick);
}

void UIStory::onEnable() {
    instance = this;
    listen(Events::onStoryComplete, &UIStory::OnStoryComplete);
}

void UIStory::PlayStory() {
    startRoutine(tell());
    skipButton->object().setActive(true);
}

void UIStory::OnSkipButtonClick() {
    ckMainStory::instance->SkipStory();
}

void UIStory::OnStoryComplete() {
    skipButton->interactable = false;
}

engine::Routine UIStory::tell() {
    for (const Story& entry : mainStoryText) {
        // The waits add up: with times of 1 and 2 seconds, the second caption appears 3 seconds
        // after the start.
        co_await engine::seconds(entry.storyTime);
        fadeInStoryText(*txStory, entry.story);
    }
}

void fadeInStoryText(engine::Text& label, std::string line) {
    constexpr float fadeSeconds = 1.5f;
    label.setText(std::move(line));
    engine::tween(label, 0.0f, 1.0f, fadeSeconds, [&label](float alpha) { label.color.a = alpha; }).unscaled();
}

}  // namespace zestora
