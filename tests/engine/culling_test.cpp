/*
 * Tests that leaving out covered areas saves drawing without changing the picture. Each test fills
 * a draw list from back to front, then either culls it with silhouettes taken from the real pixels
 * or hands it to a texture cache. The area of the remaining triangles serves as the measure of the
 * work saved.
 */
#include "engine/draw/culling.h"

#include "engine/draw/painter.h"
#include "engine/draw/rasteriser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

constexpr Box screen{{0, 0}, {400, 300}};

/// A colour ramp inside a transparent margin.
Texture framedPicture(int margin, std::uint8_t alpha = 255) {
    return makeTexture([=] {
        Bitmap picture(40, 40);
        for (int y = margin; y < picture.height - margin; ++y) {
            for (int x = margin; x < picture.width - margin; ++x) {
                picture.at(x, y) = {static_cast<std::uint8_t>(6 * x), static_cast<std::uint8_t>(6 * y), 99, alpha};
            }
        }
        return picture;
    });
}

class Culling : public testing::Test {
protected:
    void show(const Texture& texture, const Box& area, Color tint = {}, const Box& clip = screen) {
        Painter(list, {}, {}, clip).patch(texture, area, {{0, 0}, {1, 1}}, 0, tint);
    }

    DrawList shown() const {
        return culled(list, [](const Batch& batch) { return Silhouette::of(batch.texture->makePixels()); });
    }

    // Adds up triangle areas, half the cross product of two sides each, so places painted twice
    // count twice. Taking the absolute value makes the winding irrelevant, which the picture test
    // relies on when it swaps corners.
    static float pixelsIn(const DrawList& frame) {
        float twice = 0;
        for (std::size_t i = 0; i < frame.vertices.size(); i += 3) {
            const Vec2 a = frame.vertices[i + 1].position - frame.vertices[i].position;
            const Vec2 b = frame.vertices[i + 2].position - frame.vertices[i].position;
            twice += std::abs(a.x * b.y - a.y * b.x);
        }
        return twice / 2;
    }

    DrawList list{.size = screen.max};
};

TEST_F(Culling, ThePictureStaysTheSameFromFewerPixels) {
    show(framedPicture(0), screen);
    show(framedPicture(8), {{10.3f, 20.5f}, {250.5f, 220.7f}});
    // An alpha of 250, like the tint of 0.9 below, lets what is behind show through, so these two
    // must not hide anything.
    show(framedPicture(3, 250), {{200, 0}, {400, 140}});
    show(framedPicture(0), {{0, 200}, {150, 300}}, Color{}.withAlpha(0.9f));
    show({}, {{150.5f, 100.5f}, {390, 290}}, {0, 1, 0, 1}, {{180, 160}, {300, 300}});
    EXPECT_LT(pixelsIn(shown()), 0.8f * pixelsIn(list));

    const Bitmap actual = Rasteriser().render(list);
    // In this order the corners are not taken for rectangles, so all of it is drawn.
    for (std::size_t i = 0; i < list.vertices.size(); i += 3) {
        std::swap(list.vertices[i], list.vertices[i + 1]);
    }
    ASSERT_FLOAT_EQ(pixelsIn(shown()), pixelsIn(list));
    const Bitmap expected = Rasteriser().render(list);
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            ASSERT_NEAR(actual.pixels[i].*channel, expected.pixels[i].*channel, 2) << "pixel " << i;
        }
    }
}

TEST_F(Culling, ABlurIsKeptWholeOrNotAtAll) {
    show(framedPicture(0), screen);
    list.blurredBatches = 1;
    // One row of the screen stays uncovered. The blur behind it is still seen there, and as
    // blurred pixels depend on their neighbours, nothing of it may be cut away.
    show({}, {{0, 0}, {400, 299}});
    EXPECT_EQ(shown().blurredBatches, 1u);
    EXPECT_EQ(pixelsIn(shown()), pixelsIn(list));

    // Now the whole screen is covered, so the blurred batch and the panel both go and a single
    // batch is left.
    show(framedPicture(0), screen);
    EXPECT_EQ(shown().blurredBatches, 0u);
    EXPECT_EQ(shown().batches.size(), 1u);
}

TEST_F(Culling, HiddenPicturesAreLoadedALittleInEachFrame) {
    constexpr int hiddenPictures = 3;
    for (int i = 0; i < hiddenPictures; ++i) {
        show(makeTexture([] { return Bitmap(512, 512); }), screen);
    }
    show({}, screen);
    int loads = 0;
    TextureCache<int> cache([&loads](const Bitmap&) { return ++loads; });
    // Only beginFrame() is called, so the loads are its own doing: one hidden picture in each of
    // the first three frames, then none in the remaining two.
    for (int frame = 1; frame < 2 * hiddenPictures; ++frame) {
        EXPECT_EQ(cache.beginFrame(list).batches.size(), 1u);
        EXPECT_EQ(loads, std::min(frame, hiddenPictures));
    }
}

}  // namespace
