/*
 * Fills a slider by the share of `timeToComplete` that each frame took, and raises
 * `onLoadingComplete` when it passes 0.99.
 */
#include "ui/framework/widgets/progress_bar.h"

#include "engine/ui/slider.h"

namespace zestora {

ENGINE_COMPONENT(UIProgressbar);

namespace {
constexpr float completeAbove = 0.99f;
}

void UIProgressbar::describe(formats::Fields<UIProgressbar>& field) {
    field("slider", &UIProgressbar::slider);
    field("timeToComplete", &UIProgressbar::timeToComplete);
}

void UIProgressbar::start() {
    slider->setValue(0);
}

void UIProgressbar::update() {
    slider->setValue(slider->value() + engine::deltaTime() / timeToComplete);
    // With a time of 2 s this is reached after about 1.98 s; `startLoading` keeps later frames
    // from raising it again.
    if (slider->value() > completeAbove && !startLoading) {
        startLoading = true;
        onLoadingComplete.raise();
    }
}

}  // namespace zestora
