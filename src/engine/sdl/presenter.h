#pragma once

#include "engine/base/math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct DrawList;

/// Shows frames in a window.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// What does the drawing, for reports.
    virtual std::string deviceName() const = 0;

    /// The whole window, in pixels.
    virtual Vec2 outputSize() const = 0;

    /// Shows the frame with its top left at `corner`, and black around it.
    virtual void present(const DrawList& list, Vec2 corner) = 0;

    /// After the system has thrown the textures away.
    virtual void forgetTextures() {}
};

/// Empty when the system has no accelerated renderer.
std::unique_ptr<Presenter> makeGpuPresenter(SDL_Window& window);

std::unique_ptr<Presenter> makeSoftwarePresenter(SDL_Window& window);

}  // namespace engine
