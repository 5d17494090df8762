/*
 * Draws without the graphics card: for each frame the rasteriser turns the draw list into a
 * bitmap, which is copied onto the window's surface and shown.
 */
#include "engine/draw/rasteriser.h"
#include "engine/sdl/owned.h"
#include "engine/sdl/presenter.h"

#include <SDL.h>

namespace engine {
namespace {

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window& window) : window(window) {}

    std::string deviceName() const override { return "Software"; }

    Vec2 outputSize() const override {
        glm::ivec2 size{0};
        SDL_GetWindowSizeInPixels(&window, &size.x, &size.y);
        return size;
    }

    void present(const DrawList& list, Vec2 corner) override {
        // Asked for anew each frame, since SDL discards the old surface when the window changes
        // size.
        SDL_Surface* screen = SDL_GetWindowSurface(&window);
        if (screen == nullptr) {
            throw Error(std::string("cannot draw in the window: ") + SDL_GetError());
        }
        Bitmap frame = rasteriser.render(list);
        // Only borrows the pixels of `frame`, which is declared first and so outlives it.
        const auto picture = surfaceOver(frame);
        SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y), 0, 0};
        // Copies the pixels as they are; a surface with alpha would otherwise be blended with the
        // black.
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        SDL_BlitSurface(picture.get(), nullptr, screen, &place);
        SDL_UpdateWindowSurface(&window);
    }

private:
    SDL_Window& window;
    Rasteriser rasteriser;
};

}  // namespace

std::unique_ptr<Presenter> makeSoftwarePresenter(SDL_Window& window) {
    // Has to be set before the first window surface is requested.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace engine
