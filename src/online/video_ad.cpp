/*
 * Runs a countdown panel: Show turns it on and starts a routine that rewrites the number every
 * second, and the panel goes off when the routine ends or Hide stops it.
 */
#include "online/video_ad.h"

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace zestora {
namespace {

constexpr int firstCount = 10;

}  // namespace

ENGINE_COMPONENT(UIVideoAd);

void UIVideoAd::describe(formats::Fields<UIVideoAd>& field) {
    field("root", &UIVideoAd::root);
    field("txCount", &UIVideoAd::txCount);
}

void UIVideoAd::expose(engine::Operations<UIVideoAd>& operation) {
    operation("Show", &UIVideoAd::Show);
    operation("Hide", &UIVideoAd::Hide);
}

void UIVideoAd::Show() {
    // A second Show starts again at 10, instead of leaving two countdowns to write the same text.
    stopAllRoutines();
    root->setActive(true);
    startRoutine(countDown());
}

void UIVideoAd::Hide() {
    stopAllRoutines();
    root->setActive(false);
}

engine::Routine UIVideoAd::countDown() {
    for (int count = firstCount; count >= 0; --count) {
        txCount->setText(std::to_string(count));
        co_await engine::seconds(1);
    }
    root->setActive(false);
}

}  // namespace zestora
