#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/ui/gui.h"

#include <deque>

namespace zestora {

/// Keeps the latest log lines while its object is active, and shows them in a window behind the button "Log".
class LogViewer final : public engine::Component, public engine::GuiHandler {
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    void onEnable() override;
    void onGui() override;
    void keep(engine::LogLevel level, std::string_view text);
    void drawLines() const;

    std::deque<Line> lines;
    bool isOpen = false;
};

}  // namespace zestora
