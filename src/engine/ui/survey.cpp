/*
 * Walks the staged components to report what is on screen. Both lists start from a local box,
 * which `screenBox` cuts to its clip in world space and then turns into screen pixels, giving
 * nothing once no area is left. Texts are listed one by one, while press targets are gathered
 * under the object that handles them.
 */
#include "engine/ui/survey.h"

#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {
namespace {

std::optional<Box> screenBox(const Box& local, const Appearance& appearance) {
    const Box seen = intersection(appearance.toWorld.apply(local), appearance.clip);
    return hasArea(seen) ? std::optional(worldToScreen().apply(seen)) : std::nullopt;
}

}  // namespace

std::vector<VisibleText> visibleTexts() {
    std::vector<VisibleText> texts;
    for (const auto& [component, appearance] : stage<Text>(StageFor::Pressing)) {
        const auto& text = static_cast<const Text&>(*component);
        std::string words = text.plainText();
        if (words.empty() || text.color.a * appearance.alpha <= 0) {
            continue;
        }
        if (const auto box = screenBox(text.bounds(), appearance)) {
            const Affine toScreen = worldToScreen() * appearance.toWorld;
            // The y axis' length is the scale from local units to pixels, however the text is
            // turned: size 20 with a length of 1.5 gives 30.
            const float pixelSize = text.shownSize() * glm::length(toScreen.yAxis);
            texts.push_back({text.object(), std::move(words), *box, pixelSize});
        }
    }
    return texts;
}

std::vector<Pressable> pressableObjects() {
    std::vector<Pressable> found;
    for (const auto& [component, appearance] : stage<PressTarget>(StageFor::Pressing)) {
        const std::optional<Box> area = dynamic_cast<PressTarget&>(*component).pressArea();
        const std::optional<Box> box = area && appearance.takesPresses ? screenBox(*area, appearance) : std::nullopt;
        const Ref<Object> listener = box ? nearestHandler(component->object()) : nullptr;
        // Several targets can lead to one handler. The first one met supplies the box, and later
        // ones are passed over.
        if (listener && std::ranges::find(found, listener, &Pressable::object) == found.end()) {
            const Ref<Button> button = listener->find<Button>();
            // A handler without a button counts as interactable.
            found.push_back({listener, *box, !button || button->interactable});
        }
    }
    return found;
}

}  // namespace engine
