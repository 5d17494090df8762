/*
 * A sprite is a handle on a shared, constant record that holds a picture's measures, its loader
 * and its texture. Records come from an index of named art or are built from encoded bytes. Named
 * art is decoded only when its texture, `toPng` or `alphaAt` calls the loader. An empty sprite
 * answers from a default record, so its getters need no check.
 */
#include "engine/draw/sprite.h"

#include "engine/base/failure.h"
#include "engine/base/resources.h"
#include "engine/base/system.h"
#include "engine/draw/texture.h"
#include "formats/files.h"

#include <cmath>
#include <map>
#include <sstream>

namespace engine {

struct Sprite::Picture {
    std::string name;
    Vec2 size{0};
    Vec2 pivot{0};
    Border border;
    float texelsPerPixel = 1;
    std::function<Bitmap()> load;
    Texture texture;
    // Mutable because the record is const to its sprites; copies of a sprite share the one bitmap.
    mutable std::optional<Bitmap> probed;  ///< kept once `alphaAt` has needed it
};

namespace {

std::string readBytes(const std::string& path) {
    auto bytes = formats::readFile(path);
    if (!bytes) {
        throw Error("cannot read " + path);
    }
    return std::move(*bytes);
}

std::string readAsset(const std::string& file) {
    return readBytes(assetPath(file));
}

std::shared_ptr<const Sprite::Picture> withTexture(Sprite::Picture picture) {
    // Reading and decoding a file share nothing with the rest of the game.
    picture.texture = makeTexture({.makePixels =
                                       [load = picture.load] {
                                           // Only the texture's pixels are premultiplied. `toPng`
                                           // and `alphaAt` call the loader themselves and get them
                                           // as decoded. The lambda holds a copy of the loader,
                                           // not the record, which would otherwise own itself
                                           // through its texture.
                                           Bitmap bitmap = load();
                                           bitmap.premultiply();
                                           return bitmap;
                                       },
                                   .name = picture.name,
                                   .madeAnywhere = true});
    return std::make_shared<const Sprite::Picture>(std::move(picture));
}

/// The build's list of pictures, in the form that tools/art/ writes.
struct PictureIndex {
    PictureIndex() {
        std::istringstream lines(readAsset("art/index.txt"));
        // Reused for every row: each read overwrites the fields, and `withTexture` gets a copy.
        Sprite::Picture entry;
        // Fields are split at whitespace, so a name cannot contain any. Reading ends at the first
        // row that does not parse in full.
        while (lines >> entry.name >> entry.size.x >> entry.size.y >> entry.texelsPerPixel >> entry.pivot.x >>
               entry.pivot.y >> entry.border.left >> entry.border.top >> entry.border.right >> entry.border.bottom) {
            // The index counts the pivot from the top, sprites from the bottom: 30 down a picture
            // 40 high becomes 10.
            entry.pivot.y = entry.size.y - entry.pivot.y;
            // The path is settled here, so that loading asks nothing of the world.
            entry.load = [path = assetPath("art/" + entry.name + ".png")] { return Bitmap::decode(readBytes(path)); };
            pictures.emplace(entry.name, withTexture(entry));
        }
    }

    // `std::less<>` allows a search by string_view without building a string.
    std::map<std::string, std::shared_ptr<const Sprite::Picture>, std::less<>> pictures;
};

}  // namespace

Sprite Sprite::named(std::string_view name) {
    Sprite sprite;
    if (name.empty()) {
        return sprite;
    }
    const auto& pictures = shared<PictureIndex>().pictures;
    const auto found = pictures.find(name);
    if (found == pictures.end()) {
        throw Error("there is no picture \"" + std::string(name) + '"');
    }
    sprite.picture = found->second;
    return sprite;
}

bool Sprite::exists(std::string_view name) {
    return shared<PictureIndex>().pictures.contains(name);
}

Sprite Sprite::fromBytes(std::string_view bytes) {
    // The loader keeps its own copy of the bytes, as it runs again after the caller's view may
    // have gone.
    Picture made{.load = [kept = std::string(bytes)] { return Bitmap::decode(kept); }};
    try {
        // Decoded at once to learn the size and to turn away bytes that are no picture; this
        // bitmap is then dropped.
        const Bitmap bitmap = made.load();
        made.size = {bitmap.width, bitmap.height};
    } catch (const Error&) {
        return {};
    }
    made.pivot = made.size * 0.5f;
    Sprite sprite;
    sprite.picture = withTexture(std::move(made));
    return sprite;
}

std::string Sprite::toPng() const {
    return picture ? picture->load().toPng() : std::string();
}

const Sprite::Picture& Sprite::details() const {
    // Static, so that the references `name` and `texture` return stay valid for an empty sprite.
    static const Picture none;
    return picture ? *picture : none;
}

const std::string& Sprite::name() const {
    return details().name;
}

Vec2 Sprite::size() const {
    return details().size;
}

Vec2 Sprite::pivot() const {
    return details().pivot;
}

Box Sprite::bounds() const {
    return {-pivot(), size() - pivot()};
}

Border Sprite::border() const {
    return details().border;
}

const Texture& Sprite::texture() const {
    return details().texture;
}

float Sprite::texelsPerPixel() const {
    return details().texelsPerPixel;
}

float Sprite::alphaAt(Vec2 pixel) const {
    // Put as a negation so that NaN gives 0 too. An empty sprite has size 0 and always returns
    // here, so `picture` is not null below.
    if (!(pixel.x >= 0 && pixel.y >= 0 && pixel.x < size().x && pixel.y < size().y)) {
        return 0;
    }
    if (!picture->probed) {
        picture->probed = picture->load();
    }
    const Bitmap& bitmap = *picture->probed;
    // From px to texels: in a picture 50 px wide with 100 texels, px 10 is texel 20.
    const Vec2 texel = pixel / size() * Vec2(bitmap.width, bitmap.height);
    const int x = std::min(static_cast<int>(texel.x), bitmap.width - 1);
    // Bitmap rows run from the top down, so a point at the very bottom reads the last row.
    const int y = std::max(bitmap.height - 1 - static_cast<int>(texel.y), 0);
    return static_cast<float>(bitmap.at(x, y).a) / 255;
}

}  // namespace engine
