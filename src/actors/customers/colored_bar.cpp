/*
 * Recolours a slider's fill every frame from its rounded percentage: 67 and above takes entry 0,
 * 34 to 66 entry 1, and 1 to 33 entry 3. At 0 the last colour stays.
 */
#include "actors/customers/colored_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace zestora {

ENGINE_COMPONENT(UIColoredBar);

void UIColoredBar::describe(formats::Fields<UIColoredBar>& field) {
    field("slider", &UIColoredBar::slider);
    field("colorPanel", &UIColoredBar::colorPanel);
}

void UIColoredBar::update() {
    const int percent = engine::roundToInt(slider->normalizedValue() * 100);
    if (percent > 0) {
        const std::size_t band = percent > 66 ? 0 : percent > 33 ? 1 : 3;
        slider->fill->get<engine::Image>().color = colorPanel.at(band);
    }
}

}  // namespace zestora
