#pragma once

#include "engine/base/math.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;
class World;

struct WindowOptions {
    std::string title;
    Vec2 size{1280, 720};
    bool fullscreen = false;
};

/// The game's window. It draws with the GPU unless there is none or SDL_RENDER_DRIVER is "software".
/// Outside the shapes from 4:3 to 21:9 it adds bars.
class Window {
public:
    /// Throws an `Error` for the player to read when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawing area in pixels, for `WorldOptions::screenSize`.
    Vec2 pixelSize() const;

    /// The graphics card's name, or "Software".
    std::string graphicsDeviceName() const;

    void setIcon(const Sprite& icon);

    /// Feeds `input()`, and tells the world of a new size and of going to the background and back. Closing the window,
    /// SIGTERM and SIGINT call `requestQuit()`. Waits up to `patience` seconds for the first event.
    void pollEvents(World& world, double patience = 0);

    /// Minimised or without the focus.
    bool isInBackground() const;
    bool isMinimised() const;

    /// Draws the current world and shows it, in step with the display where that can be had. Minimised, does nothing.
    void present();

    /// Both say whether it worked.
    static bool openUrl(const std::string& url);
    static bool setClipboard(const std::string& text);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
