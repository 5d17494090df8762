/*
 * Opens the game's window, picks what draws in it and turns SDL's events into input and calls on
 * the world. The constructor tries an OpenGL window with the GPU presenter first and falls back to
 * a plain window with the software one, so both `window` and `presenter` are set once it returns.
 * `pollEvents` passes each event to `State::handle` and then compares the viewport with the screen
 * size. Pointer positions and drawing share `State::viewport`, so that taps land on what is seen.
 */
#include "engine/sdl/window.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture_cache.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/sdl/owned.h"
#include "engine/sdl/presenter.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <map>
#include <utility>

namespace engine {
namespace {

// A little beyond 4:3 and 21:9, as the screens sold under those names are.
constexpr float narrowest = 1.33f;
constexpr float widest = 2.4f;
constexpr int smallestWidth = 480;
constexpr int smallestHeight = 320;

class VideoSystem {
public:
    VideoSystem() {
        // Otherwise SDL would report a touch as a mouse click too, and a click as a touch, and
        // each would be pressed twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // SDL otherwise asks X11 window managers to suspend compositing for the window.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself SDL would fall back to a driver that shows nothing, after Wayland had printed a complaint.
        const bool mayHaveWayland =
            SDL_getenv("WAYLAND_DISPLAY") != nullptr || SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
        // SDL tries these in order, so X11 is used where both it and Wayland answer.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw Error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

/// While it lives, Xlib does not end the process at an error, as it would where the display offers OpenGL but the
/// driver is missing. Looked up through SDL, so that we need not link it.
class XErrorsIgnored {
public:
    XErrorsIgnored() {
        if (setHandler != nullptr) {
            // Xlib ignores what the handler returns; it is enough that it does return.
            previous = setHandler([](void*, void*) { return 0; });
        }
    }
    ~XErrorsIgnored() {
        if (setHandler != nullptr) {
            setHandler(previous);
        }
    }
    XErrorsIgnored(const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;

private:
    using Handler = int (*)(void* display, void* error);
    using Setter = Handler (*)(Handler);

    // Null where the library is missing, which leaves `setHandler` null and the whole class
    // without effect. It stays loaded until the destructor has put the old handler back.
    Owned<void, SDL_UnloadObject> xlib{SDL_LoadObject("libX11.so.6")};
    // Declared after `xlib`, because its initialiser needs the library.
    Setter setHandler = xlib ? reinterpret_cast<Setter>(SDL_LoadFunction(xlib.get(), "XSetErrorHandler")) : nullptr;
    Handler previous = nullptr;
};

}  // namespace

// Members are destroyed from the last to the first, so the order here is needed: the presenter
// goes before the window it draws in, and the window before SDL's video system.
struct Window::State {
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    std::unique_ptr<Presenter> presenter;
    // From SDL's finger ids to our pointer numbers. `lastFinger` is raised before each use, so no
    // finger gets the mouse's number, and a number is not used twice.
    std::map<SDL_FingerID, int> fingers;
    int lastFinger = Input::mouse;
    bool isMouseDown = false;
    bool isMinimised = false;
    bool hasLostFocus = false;
    bool isInBackground = false;

    /// The part of the window that the game uses, in pixels.
    Box viewport() const {
        // At least one pixel each way, so that the shape can be worked out for an empty window
        // too.
        const Vec2 output = glm::max(presenter->outputSize(), 1.0f);
        // Cuts whichever side is too long. An output of 3000 by 1000 keeps 2400 by 1000, with bars
        // of 300 left and right; 600 by 1200 keeps 600 by 452, with bars of 374 above and below.
        const Vec2 size = glm::ceil(glm::min(output, Vec2(output.y * widest, output.x / narrowest)));
        const Vec2 corner = glm::floor((output - size) * 0.5f);
        return {corner, corner + size};
    }

    /// `share` runs from 0 to 1 across the window.
    Vec2 toPixel(Vec2 share) const { return share * presenter->outputSize() - viewport().min; }

    // Mouse positions come in window points, which may be fewer than the pixels. In a window of
    // 800 points and 1600 pixels, without bars, x = 400 is a share of 0.5 and so pixel 800. Over a
    // bar the result lies outside the viewport, and may be negative.
    Vec2 mousePixel(int x, int y) const {
        glm::ivec2 points{1};
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        return toPixel(Vec2(x, y) / Vec2(points));
    }

    void handle(const SDL_Event& event, World& world) {
        switch (event.type) {
        case SDL_QUIT: requestQuit(); break;
        case SDL_WINDOWEVENT: onWindowEvent(event.window, world); break;
        case SDL_KEYDOWN: onKey(event.key); break;
        case SDL_TEXTINPUT: input().type(event.text.text); break;
        case SDL_MOUSEMOTION: input().move(Input::mouse, mousePixel(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
        // Both axes feed one: scrolling right counts the same way as scrolling down.
        case SDL_MOUSEWHEEL: input().scroll(event.wheel.preciseY - event.wheel.preciseX); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: onFinger(event.tfinger); break;
        case SDL_RENDER_DEVICE_RESET: presenter->forgetTextures(); break;
        default: break;
        }
    }

    void onWindowEvent(const SDL_WindowEvent& event, World& world) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: hasLostFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasLostFocus = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: isMinimised = false; break;
        default: break;
        }
        // Either reason is enough, and they are tracked apart because they come and go in separate
        // events.
        const bool isAway = isMinimised || hasLostFocus;
        // The world hears only of changes: minimising a window that then loses the focus as well
        // calls `enterBackground` once.
        if (std::exchange(isInBackground, isAway) != isAway) {
            isAway ? world.enterBackground() : world.enterForeground();
        }
    }

    void onKey(const SDL_KeyboardEvent& event) const {
        const SDL_Keycode key = event.keysym.sym;
        // Comes before the test for repeats, so that holding the key goes on deleting, while the
        // other keys act once for each press. SDL sends no text event for Backspace or Enter, so
        // both are typed from here.
        if (key == SDLK_BACKSPACE) {
            input().type("\b");
        } else if (event.repeat != 0) {
            return;
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            input().type("\n");
        } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            input().pressBack();
        } else if (key == SDLK_F11) {
            // The flag for desktop fullscreen contains this bit, so the test recognises it too.
            const bool isFull = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
            SDL_SetWindowFullscreen(window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    }

    void onMouseButton(const SDL_MouseButtonEvent& event) {
        const bool isDown = event.state == SDL_PRESSED;
        // Other buttons never reach the exchange. For the left one it drops a second press without
        // a release, and a release without a press.
        if (event.button == SDL_BUTTON_LEFT && std::exchange(isMouseDown, isDown) != isDown) {
            const Vec2 pixel = mousePixel(event.x, event.y);
            isDown ? input().press(Input::mouse, pixel) : input().release(Input::mouse, pixel);
        }
    }

    void onFinger(const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
            return;  // A touchpad moves the mouse.
        }
        const Vec2 pixel = toPixel({event.x, event.y});
        const auto finger = fingers.find(event.fingerId);
        if (finger == fingers.end()) {
            // A finger we do not know can only begin with a press; its other events are ignored.
            if (event.type == SDL_FINGERDOWN) {
                fingers[event.fingerId] = ++lastFinger;
                input().press(lastFinger, pixel);
            }
        } else if (event.type == SDL_FINGERUP) {
            input().release(finger->second, pixel);
            // SDL may use the id again, and the next touch then gets a new number.
            fingers.erase(finger);
        } else {
            input().move(finger->second, pixel);
        }
    }
};

Window::Window(const WindowOptions& options) : state(std::make_unique<State>()) {
    keepLargeBlocksApart();
    // Also used for the second attempt, and reports failure instead of throwing, so that the
    // caller can fall back.
    const auto open = [&](Uint32 flags) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
        const glm::ivec2 size(options.size);
        state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             size.x, size.y, flags));
        return state->window != nullptr;
    };
    // Asking for OpenGL at once spares SDL from closing the window and opening another.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool wantsSoftware = driver != nullptr && std::string_view(driver) == "software";
    // `forgiving` lives to the end of this statement, and so covers the making of the presenter as
    // well as the opening of the window.
    if (const XErrorsIgnored forgiving; !wantsSoftware && open(SDL_WINDOW_OPENGL)) {
        state->presenter = makeGpuPresenter(*state->window);
    }
    // Reached when software was asked for, when the OpenGL window did not open, or when there is
    // no accelerated renderer. In the last case the OpenGL window is still there and is closed
    // first.
    if (!state->presenter) {
        state->window.reset();
        if (!open(0)) {
            throw Error(std::string("cannot open a window: ") + SDL_GetError());
        }
        state->presenter = makeSoftwarePresenter(*state->window);
    }
    SDL_SetWindowMinimumSize(state->window.get(), smallestWidth, smallestHeight);
}

Window::~Window() = default;

Vec2 Window::pixelSize() const {
    return state->viewport().size();
}

std::string Window::graphicsDeviceName() const {
    return state->presenter->deviceName();
}

void Window::setIcon(const Sprite& icon) {
    // Needs a name, because the surface only looks at these pixels; SDL copies them for the icon
    // before the call returns.
    Bitmap pixels = icon.texture()->makePixels().halved();
    SDL_SetWindowIcon(state->window.get(), surfaceOver(pixels).get());
}

void Window::pollEvents(World& world, double patience) {
    if (patience > 0) {
        // Given no event to fill, SDL leaves the one it waited for in the queue, and the loop
        // below handles it. A patience of 0.25 waits up to 250 ms.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(patience * 1000));
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        state->handle(event, world);
    }
    // Done after all events, so that several size changes in one go resize the world once. A
    // minimised window leaves the world's size alone.
    if (!state->isMinimised && pixelSize() != screenSize()) {
        world.resize(pixelSize());
    }
}

bool Window::isInBackground() const {
    return state->isInBackground;
}

bool Window::isMinimised() const {
    return state->isMinimised;
}

void Window::present() {
    if (!state->isMinimised) {
        state->presenter->present(drawScene(), state->viewport().min);
    }
}

bool Window::openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool Window::setClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace engine
