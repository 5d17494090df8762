#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct DrawList;

/// Mix into a component to take part in the immediate-mode pass, which lies over everything else. While the component
/// runs, `onGui` is called once a frame inside a Dear ImGui frame that is fed from `input()`, with or without a window.
class GuiHandler {
public:
    GuiHandler();
    GuiHandler(const GuiHandler&) = delete;
    GuiHandler& operator=(const GuiHandler&) = delete;
    virtual ~GuiHandler() = default;

    /// A frame in which no handler wants it costs nothing.
    virtual bool wantsGui() const { return true; }

    /// Use the functions below, or include <imgui.h>.
    virtual void onGui() = 0;

private:
    std::shared_ptr<GuiHandler*> registration;
};

/// Places are screen pixels from the top left.
namespace gui {

bool button(Vec2 at, Vec2 size, const std::string& text);
void box(Vec2 at, Vec2 size, const std::string& text);
void label(Vec2 at, const std::string& text, Color color = {});

/// A button at ImGui's cursor, for a window of one's own. Unlike ImGui's, it is listed in `buttons()`.
bool button(const std::string& text);

struct ShownButton {
    std::string text;
    Box box;
};

/// The buttons of the last pass.
const std::vector<ShownButton>& buttons();

/// Whether a button or a window of the last pass keeps a press there from the game's interface.
bool covers(Vec2 pixel);

/// Adds the last pass to a frame.
void draw(DrawList& list);

}  // namespace gui
}  // namespace engine
