/*
 * Runs a Dear ImGui frame in `afterUpdate` and keeps its results until the next one: the button
 * list, the window boxes and ImGui's draw data. Handlers enlist themselves on construction; the
 * pass feeds the input, calls those that take part and closes the frame. `covers` and `draw` read
 * what it left behind. The functions that place something need the open frame, so they belong
 * inside `onGui`.
 */
#include "engine/ui/gui.h"

#include "engine/base/system.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/markup.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

constexpr float fontPixels = 13;

ImVec2 toGui(Vec2 point) {
    return {point.x, point.y};
}

Vec2 fromGui(ImVec2 point) {
    return {point.x, point.y};
}

ImU32 toGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

// ImGui's colours have straight alpha, while here it is multiplied in: 200 at alpha 128 becomes
// 100.
Vertex fromGui(const ImDrawVert& vertex) {
    const auto color = std::bit_cast<Pixel>(vertex.col);
    const auto faded = [&color](int channel) { return static_cast<std::uint8_t>(channel * color.a / 255); };
    return {fromGui(vertex.pos), {faded(color.r), faded(color.g), faded(color.b), color.a}, fromGui(vertex.uv)};
}

class GuiPass final : public System {
public:
    ~GuiPass() override {
        if (context != nullptr) {
            ImGui::DestroyContext(context);
        }
    }

    void afterUpdate() override {
        // Cleared even when no pass follows, or `covers` would go on holding back presses for
        // things no longer shown.
        buttons.clear();
        windows.clear();
        // A registration expires with its handler. Dropping it first makes sure that the `lock` in
        // the next step yields a pointer.
        std::erase_if(handlers, [](const auto& handler) { return handler.expired(); });
        hasRun = std::ranges::any_of(handlers, [](const auto& handler) { return takesPart(**handler.lock()); });
        if (hasRun) {
            beginFrame();
            // Goes through a copy, because an `onGui` that creates a handler adds to the list.
            // Locking again skips a handler that an earlier one has destroyed.
            for (const auto& registration : std::vector(handlers)) {
                if (const auto handler = registration.lock(); handler && takesPart(**handler)) {
                    guarded("the immediate-mode pass", [&] { (*handler)->onGui(); });
                }
            }
            endFrame();
        }
    }

    std::vector<std::weak_ptr<GuiHandler*>> handlers;
    std::vector<gui::ShownButton> buttons;
    std::vector<Box> windows;
    Texture font;
    bool hasRun = false;

private:
    static bool takesPart(GuiHandler& handler) {
        // The cast is left until now because the component is not yet complete while the
        // constructor of `GuiHandler` runs. A handler that is no `Component` throws
        // `std::bad_cast`.
        return handler.wantsGui() && dynamic_cast<Component&>(handler).isRunning();
    }

    void createContext() {
        context = ImGui::CreateContext();
        ImGui::GetStyle().AntiAliasedLines = false;  // Both need colours that vary across a triangle.
        ImGui::GetStyle().AntiAliasedFill = false;
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // Keys are numbered by the character they type, which `feedInput` uses as the index into
        // `KeysDown`.
        io.KeyMap[ImGuiKey_Backspace] = '\b';
        io.KeyMap[ImGuiKey_Enter] = '\n';

        ImFontConfig config;
        // Grows in whole steps: a height of 1080 gives 26 pixels, while 720 stays at 13. The size
        // is settled when the context is made and does not follow the screen afterwards.
        config.SizePixels = fontPixels * std::max(1.0f, std::floor(screenSize().y / 540));
        io.Fonts->AddFontDefault(&config);
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        Bitmap atlas(width, height);
        std::copy_n(reinterpret_cast<const Pixel*>(pixels), atlas.pixels.size(), atlas.pixels.begin());
        atlas.premultiply();
        font = makeTexture([atlas] { return atlas; });
    }

    static void feedInput(ImGuiIO& io) {
        io.DisplaySize = toGui(screenSize());
        io.DeltaTime = stepSeconds;
        io.MousePos = toGui(input().pointer());
        // A release counts as up even while the touch is still listed.
        io.MouseDown[0] = !input().touches().empty() && !input().wasReleased();
        io.MouseWheel = input().scrolled();
        std::string_view typed = input().typed();
        for (char key : {'\b', '\n'}) {
            // Written in both cases, so that a key goes up again in a frame that does not type it.
            io.KeysDown[static_cast<unsigned char>(key)] = typed.find(key) != typed.npos;
        }
        while (!typed.empty()) {
            io.AddInputCharacter(takeCharacter(typed));
        }
    }

    /// What is placed freely goes in one invisible window that covers the screen.
    void beginFrame() {
        if (context == nullptr) {
            createContext();
        }
        feedInput(ImGui::GetIO());
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(toGui(screenSize()));
        ImGui::Begin("Screen", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse);
    }

    void endFrame() {
        ImGui::ErrorCheckEndFrameRecover(nullptr);  // Also closes whatever a failed handler left open.
        ImGui::Render();
        for (const ImGuiWindow* window : context->Windows) {
            // The screen window has no background and so is left out; counted in, it would cover
            // every pixel.
            if (window->Active && (window->Flags & (ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs)) == 0) {
                windows.push_back({fromGui(window->Pos), fromGui(window->Pos) + fromGui(window->Size)});
            }
        }
    }

    ImGuiContext* context = nullptr;
};

bool listedButton(const std::string& text, Vec2 size) {
    auto& buttons = shared<GuiPass>().buttons;
    // ImGui tells buttons apart by their text, so the number of equal ones so far goes into the
    // id: the first "OK" gets 0, the second 1. This needs each button to be listed as soon as it
    // is made.
    ImGui::PushID(static_cast<int>(std::ranges::count(buttons, text, &gui::ShownButton::text)));
    const bool wasPressed = ImGui::Button(text.c_str(), toGui(size));
    ImGui::PopID();
    // Asks for the last item, so no other may come in between. A size of zero has been fitted to
    // the text by now.
    buttons.push_back({text, {fromGui(ImGui::GetItemRectMin()), fromGui(ImGui::GetItemRectMax())}});
    return wasPressed;
}

}  // namespace

GuiHandler::GuiHandler() : registration(std::make_shared<GuiHandler*>(this)) {
    shared<GuiPass>().handlers.push_back(registration);
}

bool gui::button(Vec2 at, Vec2 size, const std::string& text) {
    ImGui::SetCursorScreenPos(toGui(at));
    return listedButton(text, size);
}

bool gui::button(const std::string& text) {
    return listedButton(text, Vec2(0));
}

void gui::box(Vec2 at, Vec2 size, const std::string& text) {
    constexpr float padding = 6;
    ImDrawList& canvas = *ImGui::GetWindowDrawList();
    canvas.AddRectFilled(toGui(at), toGui(at + size), ImGui::GetColorU32(ImGuiCol_WindowBg));
    // A null font and a size of 0 stand for the current ones. The last argument wraps the text
    // within the padding on both sides.
    canvas.AddText(nullptr, 0, toGui(at + padding), toGui(Color{}), text.c_str(), nullptr, size.x - 2 * padding);
}

void gui::label(Vec2 at, const std::string& text, Color color) {
    ImGui::GetWindowDrawList()->AddText(toGui(at), toGui(color), text.c_str());
}

const std::vector<gui::ShownButton>& gui::buttons() {
    return shared<GuiPass>().buttons;
}

bool gui::covers(Vec2 pixel) {
    const auto holds = [pixel](const Box& box) { return box.contains(pixel); };
    return std::ranges::any_of(shared<GuiPass>().windows, holds) ||
           std::ranges::any_of(buttons(), holds, &ShownButton::box);
}

void gui::draw(DrawList& list) {
    const GuiPass& pass = shared<GuiPass>();
    // After a frame without a pass, ImGui still holds the draw data of an earlier one, which must
    // not be shown again.
    if (!pass.hasRun) {
        return;
    }
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int i = 0; i < data.CmdListsCount; ++i) {
        const ImDrawList& drawn = *data.CmdLists[i];
        for (const ImDrawCmd& command : drawn.CmdBuffer) {
            const Box clip{{command.ClipRect.x, command.ClipRect.y}, {command.ClipRect.z, command.ClipRect.w}};
            Vertex* vertices = list.append(pass.font, 0, clip, command.ElemCount);
            for (unsigned k = 0; k < command.ElemCount; ++k) {
                // The list takes plain triangle corners, so each index is looked up and its vertex
                // written out, shared or not.
                vertices[k] = fromGui(drawn.VtxBuffer.Data[drawn.IdxBuffer.Data[command.IdxOffset + k]]);
            }
        }
    }
}

}  // namespace engine
