/*
 * Smooths the measured frame time on each update and draws it as milliseconds and frames per
 * second over the game, through ImGui's foreground draw list.
 */
#include "devtools/fps_display.h"

#include "engine/base/frame_meter.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

#include <imgui.h>

#include <cmath>

namespace zestora {
namespace {

constexpr float smoothing = 0.1f;
constexpr float leftMargin = 15;
constexpr float fontShareOfHeight = 0.04f;

}  // namespace

ENGINE_COMPONENT(FPSDisplayScript);

void FPSDisplayScript::describe(formats::Fields<FPSDisplayScript>& field) {
    field("yOffset", &FPSDisplayScript::yOffset);
    field("txtColor", &FPSDisplayScript::txtColor);
}

void FPSDisplayScript::update() {
    // Moves a tenth of the way to the newest frame time: from 20 ms, a 30 ms frame gives 21 ms.
    deltaTime += (engine::frameMeter().lastFrameSeconds - deltaTime) * smoothing;
}

std::string FPSDisplayScript::caption() const {
    // Before the first update deltaTime is 0, and the test avoids dividing by it.
    return fmt::format("{:.1f} ms - {:.0f} fps ", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

void FPSDisplayScript::onGui() {
    const float fontSize = std::floor(engine::screenSize().y * fontShareOfHeight);
    const ImU32 color = ImGui::ColorConvertFloat4ToU32({txtColor.r, txtColor.g, txtColor.b, txtColor.a});
    ImGui::GetForegroundDrawList()->AddText(nullptr, fontSize, {leftMargin, yOffset}, color, caption().c_str());
}

}  // namespace zestora
