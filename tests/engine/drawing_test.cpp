/*
 * Tests drawing from the scene down to the pixels, and the texture cache beneath it. Scene tests
 * build objects from JSON, capture a frame off screen and compare exact colours or count pixels.
 * Cache tests bypass the scene: they make textures whose loader counts its calls, name them in a
 * draw list through beginFrame(), fetch them with get(), and check how often, when and on which
 * thread they were made.
 */
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/markup.h"
#include "engine/draw/offscreen.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/texture_cache.h"
#include "engine/ui/image.h"
#include "support/world_test.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace engine;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel white{255, 255, 255, 255};

/// A screen of 200 x 100 pixels, 10 to the world unit and one to the canvas unit.
class Drawing : public support::WorldTest {
protected:
    Drawing() {
        world.resize({200, 100});
        buildObject(R"({"components": {"Camera": {}}})");
    }

    // Each call makes a canvas of its own, so objects shown later lie in a later layer. With a
    // reference of 100 x 100 on this screen the canvas keeps the height of 100, which gives one
    // pixel to the unit.
    Object& show(std::string_view json) {
        return buildObject(json, buildObject(R"({"components": {"Canvas": {"referenceResolution": [100, 100]}}})"));
    }

    /// At a point counted from the middle of the screen, with y up.
    static Pixel seenAt(int x, int y) { return Offscreen::capture().at(100 + x, 49 - y); }
};

TEST_F(Drawing, TheWorldIsSortedByDepthAcrossParentsAndLayersByTreeOrder) {
    Object& scene = buildObject(R"({"children": [
        {"position": [0, 0, -3], "children": [
            {"name": "Near", "rect": {"size": [4, 4]}, "position": [0, 0, 1],
             "components": {"Image": {"color": "#ff0000"}}}]},
        {"rect": {"size": [4, 4]}, "position": [0, 0, -1], "components": {"Image": {"color": "#00ff00"}}}]})");
    // The depths add up through the parents: -3 + 1 = -2 is nearer to the camera than -1, so red
    // wins although it comes first in the tree.
    EXPECT_EQ(seenAt(0, 0), red);

    // As a layer the same objects are drawn in tree order, which puts the second one, green, on
    // top. The white image added afterwards is nearer than both but belongs to no layer, so it
    // stays behind.
    scene.add(ComponentClass::named("Layer"));
    EXPECT_EQ(seenAt(0, 0), green);

    buildObject(R"({"rect": {"size": [4, 4]}, "position": [0, 0, -9], "components": {"Image": {}}})");
    EXPECT_EQ(seenAt(0, 0), green);
}

TEST_F(Drawing, ACanvasCoversTheViewWhateverTheScreenAndTheCamera) {
    Object& canvas = buildObject(R"({"components": {"Canvas": {"referenceResolution": [800, 600]}}})");
    const auto expectCover = [&canvas](Vec2 size) {
        EXPECT_LT(distance(canvas.size(), size), 0.01f);
        EXPECT_LT(distance(canvas.worldBox().min, Camera::main()->view().min), 0.001f);
        EXPECT_LT(distance(canvas.worldBox().max, Camera::main()->view().max), 0.001f);
    };
    // The canvas grows beyond its reference in one direction so that all of the reference fits. At
    // 200 x 100 the height decides, 100 / 600, and the width becomes 1200; at 500 x 500 the width
    // decides and the height becomes 800.
    expectCover({1200, 600});
    world.resize({500, 500});
    expectCover({800, 800});
    Camera::main()->object().setPosition({3, 1, -10});
    Camera::main()->setOrthographicSize(2);
    expectCover({800, 800});

    // The view is now 4 units wide and high around (3, 1). Screen coordinates start at the top
    // left, which is (3 - 2, 1 + 2) = (1, 3).
    EXPECT_LT(distance(Camera::main()->screenToWorld({0, 0}), Vec3(1, 3, 0)), 0.001f);
    EXPECT_LT(distance(Camera::main()->worldToViewport({5, 1, 0}), Vec2(1, 0.5f)), 0.001f);
}

TEST_F(Drawing, MasksClipAndOpacityFadesWithoutASeam) {
    show(R"({"rect": {"size": [20, 20]}, "components": {"Image": {"color": "#000000"}, "Mask": {}}, "children": [
        {"rect": {"size": [60, 60]}, "components": {"Opacity": {"alpha": 0.5}, "Image": {}}}]})");
    const Bitmap frame = Offscreen::capture();
    const Pixel grey = frame.at(100, 50);
    EXPECT_NEAR(grey.r, 127, 1);
    // White at half opacity over black gives 127. Counting that exact shade finds a seam as well:
    // a pixel drawn twice where two triangles meet, or one that spills over the mask, would change
    // the number.
    EXPECT_EQ(std::ranges::count(frame.pixels, grey), 20 * 20);
}

TEST_F(Drawing, TurnedAndStretchedPicturesAreUprightSmoothAndFreeOfDarkFringes) {
    Bitmap picture(4, 4, {0, 0, 0, 0});
    // Two red pixels in the upper half, with transparent black around them. If the colour of the
    // transparent pixels leaked into the smoothing, the edges would turn dark.
    picture.at(1, 1) = picture.at(2, 1) = red;
    show(R"({"rect": "fill", "components": {"Image": {}}})");
    Object& object = show(R"({"rect": {}, "scale": 20, "components": {"SpriteRenderer": {}}})");
    object.get<SpriteRenderer>().sprite = Sprite::fromBytes(picture.toPng());
    EXPECT_GT(seenAt(0, -10).g, seenAt(0, 10).g + 200);

    object.localRotation.z = 80;
    // A turn of 80 degrees brings the former top to the left, so red is now looked for at x = -10.
    EXPECT_GT(seenAt(10, 0).g, seenAt(-10, 0).g + 200);
    std::set<int> shades;
    for (const Pixel& pixel : Offscreen::capture().pixels) {
        // Red and white both have full red, so any blend of the two has it too, and a lower value
        // could only come from the black. The many shades of green show that the edges are
        // smoothed.
        ASSERT_GE(pixel.r, 253);
        shades.insert(pixel.g);
    }
    EXPECT_GT(shades.size(), 100U);
}

TEST_F(Drawing, FilledImagesShowTheirShare) {
    Image& image = show(R"({"rect": {"size": [40, 40]}, "components": {"Image":
        {"color": "#0000ff", "type": "Filled", "fillAmount": 0.25}}})")
                       .get<Image>();
    const auto expectQuarter = [&image](Image::FillMethod method, int x, int y) {
        image.fillMethod = method;
        // A quarter of 40 x 40 is 400 pixels whatever the method. The probe point tells where they
        // lie: at the left, at the bottom, or in the upper right quadrant.
        EXPECT_EQ(std::ranges::count(Offscreen::capture().pixels, blue), 400);
        EXPECT_EQ(seenAt(x, y), blue);
    };
    expectQuarter(Image::FillMethod::Horizontal, -15, 15);
    expectQuarter(Image::FillMethod::Vertical, 15, -15);
    expectQuarter(Image::FillMethod::Radial, 15, 15);
}

TEST_F(Drawing, SlicedCornersKeepTheirSizeUntilThereIsNoRoom) {
    Object& panel = show(R"({"rect": {}, "components": {"Image": {"sprite": "ui/kit/panel_cream"}}})");
    const float border = panel.get<Image>().sprite.border().left;
    const auto firstCorner = [&panel](Vec2 size) {
        panel.rect().sizeDelta = size;
        const DrawList list = drawScene();
        // The first two vertices span one side of the first corner piece, so this depends on the
        // order in which the slices are written to the list.
        return distance(list.vertices.at(0).position, list.vertices.at(1).position);
    };
    EXPECT_NEAR(firstCorner({180, 90}), border, 0.01f);
    // A height of 20 has no room for two full borders, so each corner is reduced to half of it.
    EXPECT_NEAR(firstCorner({180, 20}), 10, 0.01f);
}

TEST_F(Drawing, TheBlurLeavesHigherLayersSharp) {
    buildObject(R"({"rect": {"size": [10, 10], "at": [5, 0]}, "components": {"Image": {}}})");
    show(R"({"rect": {"size": [2, 2], "at": [-1, 31]}, "components": {"Image": {"color": "#0000ff"}}})");
    // The point lies one pixel inside the left edge of the white square, where a blur has to mix
    // in what is beside it.
    EXPECT_EQ(seenAt(1, 0), white);
    Camera::main()->blur = true;
    EXPECT_NE(seenAt(1, 0), white);
    EXPECT_EQ(seenAt(-1, 31), blue);
}

TEST_F(Drawing, TextWrapsThenShrinks) {
    const char* words = "Serve the paneer before it burns";
    const TextStyle style{.size = 20};
    // A room of zero means no limit, which gives the natural width that the other cases take
    // fractions of.
    const TextLayout free(words, style, {}, {0, 0});
    EXPECT_EQ(free.lineCount(), 1);

    const TextLayout wrapped(words, style, {}, {free.size().x * 0.7f, 100});
    EXPECT_EQ(wrapped.lineCount(), 2);
    EXPECT_EQ(wrapped.fontSize(), 20);

    // Breaking only where the line overflows would leave one long line and a single short word.
    // The limit of 0.65 demands that the two lines are balanced.
    const TextLayout justOver(words, style, {}, {free.size().x * 0.95f, 100});
    EXPECT_EQ(justOver.lineCount(), 2);
    EXPECT_LT(justOver.size().x, free.size().x * 0.65f) << "the last word stands alone";

    // Twenty units of height have no room for two lines at a readable size. One line at 0.7 of the
    // width needs a font of 0.7 * 20 = 14, hence the lower limit of 13.
    const Vec2 room{free.size().x * 0.7f, 20};
    const TextLayout shrunk(words, style, {}, room);
    EXPECT_LE(shrunk.size().x, room.x + 0.1f);
    EXPECT_LE(shrunk.size().y, room.y + 0.1f);
    EXPECT_GT(shrunk.fontSize(), 13);

    EXPECT_EQ(TextLayout("a\n\nb", style, {}, {0, 0}).lineCount(), 3);
    // A cut-off sequence and a byte that cannot occur in UTF-8 must still give a layout and not an
    // exception.
    EXPECT_EQ(TextLayout("\xe2\x82 \xff", style, {}, {0, 0}).lineCount(), 1);
}

TEST_F(Drawing, ATitleInCapitalsStaysInTheTitleFaceWithRoomBetweenItsCapitals) {
    const auto width = [](std::string_view text, Font font) {
        return TextLayout(text, {.font = font, .size = 100}, {}, {0, 0}).size().x;
    };
    EXPECT_NE(width("LEVEL 12", Font::Title), width("LEVEL 12", Font::Body));

    // The room that setting a text adds to its letters set one by one: tracking and kerning.
    const auto gain = [&width](std::string_view text, Font font) {
        // Subtracting the width of the single letters takes out the difference between the two
        // faces' glyphs, so that only the spacing is compared.
        float letters = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            letters += width(text.substr(i, 1), font);
        }
        return width(text, font) - letters;
    };
    EXPECT_GT(gain("LEVEL QUIT", Font::Title), gain("LEVEL QUIT", Font::Body) + 40) << "nine gaps of 6 px";
    EXPECT_NEAR(gain("Level quit", Font::Title), gain("Level quit", Font::Body), 10) << "only capitals are tracked";
}

TEST_F(Drawing, TextShowsItsSpansAndItsOutline) {
    show(R"({"rect": "fill", "components": {"Text":
        {"text": "H<color=#ff0000>H</color>", "size": 60, "outline": 4, "outlineColor": "#0000ff"}}})");
    const Bitmap frame = Offscreen::capture();
    for (Pixel color : {white, red, blue}) {
        EXPECT_GT(std::ranges::count(frame.pixels, color), 200);
    }
}

TEST(Markup, OnlyKnownTagsDisappear) {
    std::string plain;
    // A closing tag without an opening one and a colour with an unknown value both vanish, but a
    // lone "<", an unknown tag and a tag that never ends are kept as text.
    for (const Span& span : parseMarkup("</color>1 < 2 <b><color=nonsense>and</color></b> <tag> <color=red", {})) {
        plain += span.text;
    }
    EXPECT_EQ(plain, "1 < 2 and <tag> <color=red");
}

TEST_F(Drawing, SpritesAreCheckedByNameAndByContent) {
    EXPECT_FALSE(Sprite::named(""));
    EXPECT_EQ(Sprite::named("ui/icons/coin"), Sprite::named("ui/icons/coin"));
    EXPECT_THROW(Sprite::named("ui/icons/no_such_icon"), Error);

    Bitmap picture(2, 2);
    picture.at(0, 0) = red;
    const std::string png = picture.toPng();
    const Sprite sprite = Sprite::fromBytes(png);
    // The red pixel is in the top row of the bitmap but is found at y = 1.5, because alphaAt()
    // counts y upwards from the bottom. Points outside the picture count as transparent.
    EXPECT_EQ(sprite.alphaAt({0.5f, 1.5f}), 1);
    EXPECT_EQ(sprite.alphaAt({0.5f, 0.5f}), 0);
    EXPECT_EQ(sprite.alphaAt({-1, 9}), 0);
    EXPECT_EQ(Bitmap::decode(sprite.toPng()).pixels, picture.pixels);

    // Content that cannot be decoded gives an empty sprite, unlike an unknown name, which throws.
    // The cases are no data, a PNG cut short, and a JPEG signature followed by something else.
    for (const std::string& junk : {std::string(), png.substr(0, 45), std::string("\xff\xd8\xff\xe0 no JPEG")}) {
        EXPECT_FALSE(Sprite::fromBytes(junk));
    }
}

TEST_F(Drawing, TexturesAreLoadedOnceAndLetGoWhenUnused) {
    int loads = 0;
    const Batch batch{makeTexture([] { return Bitmap(1, 1); })};
    TextureCache<int> cache([&loads](const Bitmap&) { return ++loads; });
    for (int frame = 0; frame < 10'000; ++frame) {
        cache.beginFrame({});
        cache.get(batch);
    }
    EXPECT_EQ(loads, 1);
    for (int frame = 0; frame < 10'000; ++frame) {
        cache.beginFrame({});
    }
    // The cached value is the number of the load, so 2 says that the unused texture was dropped
    // and made again.
    EXPECT_EQ(cache.get(batch), 2);
}

TEST_F(Drawing, PicturesNotDrawnLatelyMakeRoomForTheNextKitchen) {
    constexpr int side = 512;  // a MiB each
    constexpr int comfortable = 24;
    constexpr int kitchenPictures = 20;
    const auto kitchen = [] {
        std::vector<Batch> pictures;
        for (int i = 0; i < kitchenPictures; ++i) {
            pictures.push_back({makeTexture([] { return Bitmap(side, side); })});
        }
        return pictures;
    };
    const std::vector<Batch> old = kitchen();
    const std::vector<Batch> next = kitchen();
    int loaded = 0;
    int mostLoaded = 0;
    TextureCache<std::shared_ptr<int>> cache([&](const Bitmap&) {
        // The count goes up on loading and down in the deleter, so the peak also shows the order:
        // loading first and letting go afterwards would reach 25.
        mostLoaded = std::max(mostLoaded, ++loaded);
        return std::shared_ptr<int>(new int, [&loaded](const int* gone) {
            --loaded;
            delete gone;
        });
    });
    const auto draw = [&cache](const std::vector<Batch>& pictures) {
        cache.beginFrame({});
        for (const Batch& batch : pictures) {
            cache.get(batch);
        }
    };
    draw(old);
    draw(old);
    for (int frame = 0; frame < 10; ++frame) {
        draw(next);
    }
    // Twenty old pictures and four new ones fill the 24 places. From then on each load pushes out
    // an old picture, and four old ones stay because nothing needs their room.
    EXPECT_EQ(mostLoaded, comfortable);
    EXPECT_EQ(loaded, comfortable);
    // What a frame draws stays, however much it is.
    std::vector<Batch> both = old;
    both.insert(both.end(), next.begin(), next.end());
    draw(both);
    EXPECT_EQ(loaded, 2 * kitchenPictures);
}

TEST_F(Drawing, WhatTheCacheLetsGoIsGivenBackBeforeItLoadsMore) {
    constexpr int side = 512;  // a MiB each
    constexpr int comfortablePictures = 24;
    const auto pictures = [](int count) {
        std::vector<Batch> made;
        for (int i = 0; i < count; ++i) {
            made.push_back({makeTexture([] { return Bitmap(side, side); })});
        }
        return made;
    };
    std::vector<std::string> events;
    TextureCache<int> cache([&events](const Bitmap&) { return events.emplace_back("load"), 0; },
                            [&events] { events.emplace_back("give back"); });
    const auto draw = [&cache](const std::vector<Batch>& batches) {
        cache.beginFrame({});
        for (const Batch& batch : batches) {
            cache.get(batch);
        }
    };

    // A backdrop that nobody can draw again, and the next one.
    std::vector<Batch> backdrop = pictures(1);
    const std::vector<Batch> next = pictures(1);
    draw(backdrop);
    // This drops the owner held here, so the cache can tell that the backdrop will not be drawn
    // again and let it go well below the comfortable amount.
    backdrop.clear();
    draw(next);
    EXPECT_EQ(events, (std::vector<std::string>{"load", "give back", "load"}));

    // Past comfort, room is made for a picture of the same frame before it is loaded.
    events.clear();
    // With the picture still cached from above, 23 more make exactly 24. The one after that is the
    // first to need room, so a single "give back" is expected, directly before the last load.
    const std::vector<Batch> full = pictures(comfortablePictures - 1);
    draw(full);
    const std::vector<Batch> more = pictures(1);
    draw(more);
    EXPECT_EQ(events.back(), "load");
    EXPECT_EQ(events.at(events.size() - 2), "give back");
    EXPECT_EQ(std::ranges::count(events, "give back"), 1);
}

TEST_F(Drawing, AHiddenScreenIsReadiedUntilItHasShownAMoment) {
    Object& screen = show(R"({"active": false, "rect": "fill", "children": [
        {"rect": {"size": [40, 40]}, "components": {"Image": {"sprite": "ui/kit/panel_cream"}}},
        {"rect": {"size": [40, 10]}, "active": false, "components": {"Image": {"sprite": "ui/icons/coin"}}},
        {"rect": {"size": [80, 20]}, "components": {"Text": {"text": "LEVEL 3"}}}]})");
    std::set<Texture> drawn;
    int loads = 0;
    TextureCache<int> cache([&loads](const Bitmap&) { return ++loads; });
    const auto frame = [&] {
        const DrawList list = drawScene();
        for (const Batch& batch : cache.beginFrame(list).batches) {
            cache.get(batch);
            drawn.insert(batch.texture);
        }
        return list;
    };

    readyAhead(screen);
    const DrawList hidden = frame();
    EXPECT_TRUE(hidden.batches.empty()) << "nothing of it is drawn";
    std::set<Texture> named;
    for (const Batch& batch : hidden.ahead) {
        named.insert(batch.texture);
    }
    EXPECT_EQ(named.size(), 2u) << "both pictures, the hidden one too, but not the lettering";
    for (int i = 0; i < 10; ++i) {
        frame();
    }

    // The frame that opens it draws its pictures, smaller ones too, without loading them.
    const int readied = loads;
    screen.setActive(true);
    screen.localScale = {0.15f, 0.15f, 1};
    frame();
    screen.localScale = Vec3(1);
    frame();
    // The three are the panel and the lettering at two sizes. The panel uses the same texture at
    // both scales, and the coin is not among them because its own object stays inactive.
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(loads - readied, 2) << "only the lettering, at both sizes";

    // The frames are counted from the moment the screen became active: after 60 its pictures are
    // still named ahead, and one more ends it. Calling frame() only draws and does not advance
    // this count.
    stepFrames(60);
    EXPECT_FALSE(frame().ahead.empty());
    stepFrames(1);
    EXPECT_TRUE(frame().ahead.empty());

    screen.setActive(false);
    readyAhead(screen);
    EXPECT_FALSE(drawScene().ahead.empty());
    // Unlike being shown, this ends the readying at once, even though the screen is still hidden.
    stopReadying(screen);
    EXPECT_TRUE(drawScene().ahead.empty());
}

TEST_F(Drawing, PicturesShownSmallCountTheirWholeDecodingWhenReadiedAhead) {
    int loads = 0;
    TextureCache<int> cache([&loads](const Bitmap&) { return ++loads; });
    DrawList list;
    for (int i = 0; i < 3; ++i) {
        // Judged by the size kept, all three would fit in one frame with 192 KiB. The budget
        // counts the full decoding of 1 MiB each, so one is loaded per frame.
        list.ahead.push_back({makeTexture([] { return Bitmap(512, 512); }), 2});  // 64 KiB, decoded from 1 MiB
    }
    for (int frame = 1; frame <= 3; ++frame) {
        cache.beginFrame(list);
        EXPECT_EQ(loads, frame);
    }
    cache.beginFrame(list);
    EXPECT_EQ(loads, 3) << "what is named stays";
}

TEST_F(Drawing, AMakerMakesWhatIsHiddenOrAheadOffTheMainThreadAndWhatIsShownAtOnce) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex guard;
    std::map<std::string, std::vector<std::thread::id>> madeOn;
    const auto picture = [&](const std::string& name, bool anywhere) {
        return makeTexture({.makePixels =
                                [&, name] {
                                    // The lock is needed because the maker's thread and the main
                                    // thread both write to this map.
                                    const std::scoped_lock lock(guard);
                                    madeOn[name].push_back(std::this_thread::get_id());
                                    return Bitmap(4, 4);
                                },
                            .name = name,
                            .madeAnywhere = anywhere});
    };
    const Texture hidden = picture("hidden", true);
    const Texture ahead = picture("ahead", true);
    const Texture lettering = picture("lettering", false);
    const Texture shown = picture("shown", true);
    std::vector<std::string> uploads;
    // The cache is declared after the map, the mutex and the uploads, so it is destroyed before
    // them and its maker cannot touch them once they are gone.
    TextureCache<int> cache([&](const Bitmap&) { return uploads.emplace_back(), 0; }, {},
                            std::make_unique<PictureMaker>());

    // An opaque colour in front hides the picture behind it.
    constexpr float side = 200;
    DrawList list{.size = {side, side}};
    const auto quad = [&list](const Texture& texture) {
        Vertex* corner = list.append(texture, 0, {{0, 0}, {side, side}}, 6);
        // The corners follow the order that culling recognises as a rectangle. In another order
        // the plain quad would not hide the picture behind it, and that picture would count as
        // shown.
        const std::array<Vec2, 6> at{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
        for (std::size_t i = 0; i < at.size(); ++i) {
            corner[i] = {at[i] * side, {255, 255, 255, 255}, at[i]};
        }
    };
    quad(hidden);
    quad(nullptr);
    list.ahead.push_back({ahead});
    list.ahead.push_back({lettering});
    // One frame is not enough: a picture made on the other thread is uploaded by a later
    // beginFrame(), and finishMaking() in between makes sure that it is ready by then.
    for (int frame = 0; frame < 3; ++frame) {
        cache.beginFrame(list);
        cache.finishMaking();
    }
    EXPECT_EQ(uploads.size(), 3u) << "each once";
    for (const char* name : {"hidden", "ahead"}) {
        ASSERT_EQ(madeOn[name].size(), 1u) << name;
        EXPECT_NE(madeOn[name].front(), mainThread) << name;
    }
    EXPECT_EQ(madeOn["lettering"], std::vector{mainThread}) << "only what is made anywhere leaves the main thread";

    // Named ahead and then shown at once: made once, wherever that was.
    DrawList next = list;
    next.ahead.push_back({shown});
    // The maker may still be waiting, busy or done when the next frame asks for the picture.
    // Whichever it is, get() has to take over that one making and not start a second.
    cache.beginFrame(next);
    quad(shown);
    for (const Batch& batch : cache.beginFrame(list).batches) {
        if (batch.texture) {
            cache.get(batch);
        }
    }
    EXPECT_EQ(madeOn["shown"].size(), 1u);
    EXPECT_EQ(uploads.size(), 4u);
}

TEST_F(Drawing, AMakerLetsGoOfWhatIsNoLongerWantedAndStopsWithTheCache) {
    std::atomic<int> made = 0;
    std::atomic<bool> slowBegun = false;
    const auto picture = [&](int millis, const char* failure = nullptr) {
        return makeTexture({.makePixels =
                                [&, millis, failure] {
                                    // Once set, the flag stays set when quick pictures follow, so
                                    // the waiting loops below cannot miss it.
                                    slowBegun = slowBegun || millis > 0;
                                    std::this_thread::sleep_for(std::chrono::milliseconds(millis));
                                    ++made;
                                    if (failure) {
                                        throw Error(failure);
                                    }
                                    return Bitmap(2, 2);
                                },
                            .madeAnywhere = true});
    };
    {
        std::vector<int> uploads;
        TextureCache<int> cache([&](const Bitmap& pixels) { return uploads.push_back(pixels.width), 0; }, {},
                                std::make_unique<PictureMaker>());
        const Texture broken = picture(0, "no such file");
        DrawList list;
        list.ahead.push_back({broken});
        cache.beginFrame(list);
        cache.finishMaking();
        cache.beginFrame(list);
        EXPECT_EQ(uploads, std::vector{1}) << "a picture that cannot be made is one transparent pixel";
        ASSERT_EQ(failures().size(), 1u);
        EXPECT_NE(failures().front().find("no such file"), std::string::npos);
        failures().clear();

        // What a frame no longer names is not made, unless it was begun.
        const Texture slow = picture(100);
        // The slow picture comes first and keeps the maker busy while the twenty others queue up.
        // The list goes on owning their textures, so they are dropped only because the empty frame
        // no longer names them.
        list.ahead = {{slow}};
        for (int i = 0; i < 20; ++i) {
            list.ahead.push_back({picture(0)});
        }
        made = 0;
        cache.beginFrame(list);
        // Without this wait the slow picture might be dropped before it was begun, and nothing
        // would be made at all.
        while (!slowBegun) {
            std::this_thread::yield();
        }
        cache.beginFrame({});
        cache.finishMaking();
        EXPECT_EQ(made, 1);

        // The cache goes while the maker is busy and more waits.
        list.ahead = {{picture(100)}};
        for (int i = 0; i < 20; ++i) {
            list.ahead.push_back({picture(0)});
        }
        made = 0;
        // Both values are reset while the maker is idle. A flag left over from the round before
        // would end the wait too early.
        slowBegun = false;
        cache.beginFrame(list);
        while (!slowBegun) {
            std::this_thread::yield();
        }
    }
    // Checked after the scope so that the cache is gone. A count of 1 also shows that its end
    // waited for the running picture, which adds to the count only after its sleep.
    EXPECT_EQ(made, 1) << "what waited was dropped, and what was begun was finished";
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
/// Only the C library's own allocator keeps freed pages, and only it can be told to give them back.
TEST_F(Drawing, TheHeapIsTrimmedBeforeAPictureIsLoaded) {
    const auto residentMiB = [] {
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        // The second field is the resident size, so the first one read is simply overwritten.
        statm >> pages >> pages;
        return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    };
    // Small blocks, freed but for every 32nd, leave holes that no ordinary free gives back.
    constexpr std::size_t block = 16 << 10;
    constexpr std::size_t blocks = 2048;  // 32 MiB
    constexpr std::size_t kept = 32;
    std::vector<std::unique_ptr<char[]>> heap;
    for (std::size_t i = 0; i < blocks; ++i) {
        heap.push_back(std::make_unique<char[]>(block));
        std::fill_n(heap.back().get(), block, 'x');
    }
    for (std::size_t i = 0; i < blocks; ++i) {
        // The last block stays as well. It holds the end of the heap in place, so freeing the
        // others cannot shrink the heap from the top.
        if (i % kept != 0 && i != blocks - 1) {
            heap[i].reset();
        }
    }
    const double before = residentMiB();
    double whileLoading = 0;
    const Batch picture{makeTexture([&] {
        // Measured inside the loader, as the memory has to be back before the pixels are made.
        // About 31 of the 32 MiB were freed, and at least 16 of them must be gone from the
        // resident size by then.
        whileLoading = residentMiB();
        return Bitmap(1, 1);
    })};
    TextureCache<int> cache([](const Bitmap&) { return 0; });
    cache.beginFrame({});
    cache.get(picture);
    EXPECT_LT(whileLoading, before - 16);
}
#endif

}  // namespace
