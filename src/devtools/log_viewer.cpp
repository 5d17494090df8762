/*
 * Collects log messages in memory and draws them in a window that a button opens and closes.
 * onEnable subscribes keep to the engine's log, and onGui shows the stored lines through
 * drawLines, so messages logged while the window is closed are there when it opens.
 */
#include "devtools/log_viewer.h"

#include "engine/scene/world.h"

#include <imgui.h>

namespace zestora {
namespace {

constexpr std::size_t maxLines = 500;
constexpr std::size_t maxLineLength = 400;

ImVec4 colorOf(engine::LogLevel level) {
    const ImVec4 white{1, 1, 1, 1};
    const ImVec4 yellow{1, 0.85f, 0.3f, 1};
    const ImVec4 red{1, 0.45f, 0.4f, 1};
    return level == engine::LogLevel::Error ? red : level == engine::LogLevel::Warning ? yellow : white;
}

}  // namespace

ENGINE_COMPONENT(LogViewer);

void LogViewer::onEnable() {
    listen(engine::onLog(), &LogViewer::keep);
}

void LogViewer::keep(engine::LogLevel level, std::string_view text) {
    // Dropping the oldest line first keeps the list at 500 lines at most.
    if (lines.size() == maxLines) {
        lines.pop_front();
    }
    lines.push_back({level, std::string(text.substr(0, maxLineLength))});
}

void LogViewer::onGui() {
    const engine::Vec2 screen = engine::screenSize();
    if (engine::gui::button({screen.x - 330, screen.y - 50}, {70, 50}, "Log")) {
        isOpen = !isOpen;
    }
    if (!isOpen) {
        return;
    }
    ImGui::SetNextWindowPos({screen.x * 0.15f, screen.y * 0.15f}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({screen.x * 0.7f, screen.y * 0.7f}, ImGuiCond_Appearing);
    if (ImGui::Begin("Game log", &isOpen)) {
        if (engine::gui::button("Clear")) {
            lines.clear();
        }
        drawLines();
    }
    // ImGui needs End after Begin even when Begin returns false, so it stands outside the if.
    ImGui::End();
}

void LogViewer::drawLines() const {
    ImGui::BeginChild("Lines", {}, false, ImGuiWindowFlags_HorizontalScrollbar);
    for (const Line& line : lines) {
        // The "%s" keeps percent signs in a message from being read as formatting.
        ImGui::TextColored(colorOf(line.level), "%s", line.text.c_str());
    }
    // Follows new lines only while the view is at the bottom, so it does not pull a reader down
    // from older ones.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
        ImGui::SetScrollHereY(1);
    }
    ImGui::EndChild();
}

}  // namespace zestora
