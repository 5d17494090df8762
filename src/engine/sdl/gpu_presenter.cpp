#include "engine/draw/stage.h"
#include "engine/draw/texture_cache.h"
#include "engine/sdl/owned.h"
#include "engine/sdl/presenter.h"

#include <SDL.h>

#include <array>
#include <span>

namespace engine {
namespace {

using GpuRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using GpuTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Null when the renderer does not use OpenGL. Looked up through SDL, so that we need not link it.
const char* openGlRenderer() {
    constexpr unsigned glRenderer = 0x1F01;
    if (SDL_GL_GetCurrentContext() == nullptr) {
        return nullptr;
    }
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    return getString != nullptr ? getString(glRenderer) : nullptr;
}

SDL_Rect toRect(const Box& box) {
    const glm::ivec2 corner(box.min);
    const glm::ivec2 size(box.size());
    return {corner.x, corner.y, size.x, size.y};
}

class GpuPresenter final : public Presenter {
public:
    explicit GpuPresenter(GpuRenderer created) : renderer(std::move(created)), clearDot(upload(Bitmap(1, 1))) {}

    /// SDL names only its back end; OpenGL knows the card.
    std::string deviceName() const override {
        if (const char* card = openGlRenderer()) {
            return card;
        }
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(renderer.get(), &info) == 0 ? info.name : "Unknown";
    }

    Vec2 outputSize() const override {
        glm::ivec2 size{0};
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    void present(const DrawList& whole, Vec2 corner) override {
        if (!isWarm) {
            warmUp();
        }
        const DrawList list = textures.beginFrame(whole);
        const std::span batches(list.batches);
        if (list.blurredBatches > 0) {
            const CostClock clock(FrameCosts::current().blurMs);
            drawBlurred(list, batches.first(list.blurredBatches));
        } else {
            blurChain.clear();
        }
        const SDL_Rect viewport = toRect({corner, corner + list.size});
        clear(corner == Vec2(0) ? DrawList::background : Pixel{0, 0, 0, 255});
        SDL_RenderSetViewport(renderer.get(), &viewport);
        if (!blurChain.empty()) {
            SDL_RenderCopy(renderer.get(), blurChain.front().get(), nullptr, nullptr);
        }
        {
            const CostClock clock(FrameCosts::current().drawMs);
            draw(list, batches.subspan(list.blurredBatches));
        }
        const CostClock clock(FrameCosts::current().presentMs);
        SDL_RenderPresent(renderer.get());
    }

    void forgetTextures() override {
        textures.clear();
        blurChain.clear();
        clearDot = upload(Bitmap(1, 1));
        isWarm = false;
    }

private:
    /// Mesa's software renderer compiles a program for each new way of drawing the first time that it meets it, which
    /// takes tens of milliseconds: the first frame to blur, say, would be late. So the first frame meets them all
    /// beforehand, in a few invisible pixels that its clearing covers: pictures of even and of odd sizes, and plain
    /// colour, blurred and not, clipped and not.
    void warmUp() {
        isWarm = true;
        const std::array pictures{makeTexture([] { return Bitmap(2, 2); }), makeTexture([] { return Bitmap(3, 3); }),
                                  Texture()};
        constexpr Vec2 size(24);  // halved for the blur into sizes that are not powers of two, as a screen's are
        DrawList list{.size = size};
        const auto quad = [&list, size](const Texture& texture, const Box& clip) {
            constexpr std::array<Vec2, 6> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
            Vertex* vertex = list.append(texture, 0, clip, corners.size());
            for (const Vec2 corner : corners) {
                *vertex++ = Vertex{.position = corner * size, .color = Pixel{}, .uv = corner};
            }
        };
        for (const Texture& picture : pictures) {
            quad(picture, {Vec2(0), size});
        }
        list.blurredBatches = list.batches.size();
        for (const Texture& picture : pictures) {
            quad(picture, {Vec2(0), size});
            quad(picture, {Vec2(1), Vec2(4)});
        }
        const std::span batches(list.batches);
        drawBlurred(list, batches.first(list.blurredBatches));
        SDL_RenderSetViewport(renderer.get(), nullptr);
        SDL_RenderCopy(renderer.get(), blurChain.front().get(), nullptr, nullptr);
        draw(list, batches.subspan(list.blurredBatches));
        SDL_RenderFlush(renderer.get());
        blurChain.clear();
    }

    GpuTexture create(int access, int width, int height) {
        GpuTexture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    GpuTexture upload(const Bitmap& bitmap) {
        GpuTexture texture = create(SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * int{sizeof(Pixel)});
        SDL_SetTextureBlendMode(texture.get(), premultipliedBlending());
        return texture;
    }

    /// OpenGL keeps a texture that was drawn with until it draws with another, though it was destroyed, and so a frame
    /// that swaps one backdrop for another would hold both. A clear pixel, drawn before the frame clears the screen,
    /// makes it let go.
    void giveBackTextures() {
        constexpr std::array<SDL_Vertex, 3> corner{
            {{{0, 0}, {0, 0, 0, 0}, {0, 0}}, {{1, 0}, {0, 0, 0, 0}, {1, 0}}, {{0, 1}, {0, 0, 0, 0}, {0, 1}}}};
        SDL_RenderGeometry(renderer.get(), clearDot.get(), corner.data(), static_cast<int>(corner.size()), nullptr, 0);
        SDL_RenderFlush(renderer.get());
    }

    void clear(Pixel color) {
        SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer.get());
    }

    void draw(const DrawList& list, std::span<const Batch> batches) {
        for (const Batch& batch : batches) {
            SDL_Texture* texture = batch.texture ? textures.get(batch).get() : nullptr;
            if (batch.count == 0 || !hasArea(batch.clip) || (batch.texture && texture == nullptr)) {
                continue;
            }
            const SDL_Rect clip = toRect(batch.clip);
            SDL_RenderSetClipRect(renderer.get(), batch.clip.size() == list.size ? nullptr : &clip);
            const Vertex& first = list.vertices[batch.first];
            SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                                  sizeof(Vertex), static_cast<int>(batch.count), nullptr, 0, 0);
        }
        SDL_RenderSetClipRect(renderer.get(), nullptr);
    }

    /// Leaves the result, at half size, in the first texture of the chain.
    void drawBlurred(const DrawList& list, std::span<const Batch> batches) {
        if (blurChain.empty() || list.size != blurredSize) {
            blurChain.clear();
            blurredSize = list.size;
            glm::ivec2 size(list.size);
            for (int step = 0; step < DrawList::blurSteps; ++step) {
                size = (size + 1) / 2;
                blurChain.push_back(create(SDL_TEXTUREACCESS_TARGET, size.x, size.y));
            }
        }
        SDL_SetRenderTarget(renderer.get(), blurChain.front().get());
        clear(DrawList::background);
        SDL_RenderSetScale(renderer.get(), 0.5f, 0.5f);
        draw(list, batches);
        for (std::size_t i = 1; i < blurChain.size(); ++i) {
            copy(blurChain[i - 1], blurChain[i]);
        }
        for (std::size_t i = blurChain.size() - 1; i > 0; --i) {
            copy(blurChain[i], blurChain[i - 1]);
        }
        SDL_SetRenderTarget(renderer.get(), nullptr);
    }

    void copy(const GpuTexture& from, const GpuTexture& to) {
        SDL_SetRenderTarget(renderer.get(), to.get());
        SDL_RenderCopy(renderer.get(), from.get(), nullptr, nullptr);
    }

    GpuRenderer renderer;
    GpuTexture clearDot;
    TextureCache<GpuTexture> textures{[this](const Bitmap& bitmap) { return upload(bitmap); },
                                      [this] { giveBackTextures(); }, std::make_unique<PictureMaker>()};
    std::vector<GpuTexture> blurChain;
    Vec2 blurredSize{0};
    bool isWarm = false;
};

}  // namespace

std::unique_ptr<Presenter> makeGpuPresenter(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    GpuRenderer renderer(SDL_CreateRenderer(
        &window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlending()) != 0) {
        return nullptr;
    }
    return std::make_unique<GpuPresenter>(std::move(renderer));
}

}  // namespace engine
