/*
 * Decodes PNG and JPEG bytes into RGBA bitmaps, encodes bitmaps as PNG, and prepares pixels for
 * drawing at smaller sizes. Both decoders check the size in the header before they allocate
 * pixels, and turn library failures into an `Error`. JPEG reading is split in two, because the
 * library's error jump must not skip destructors.
 */
#include "engine/draw/bitmap.h"

#include "engine/base/failure.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

constexpr unsigned longestSide = 4096;

Bitmap decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        throw Error(std::string("unreadable PNG: ") + image.message);
    }
    if (image.width > longestSide || image.height > longestSide) {
        // Finishing the read releases the decoder's memory, but this path leaves before that, so
        // it has to release it itself.
        png_image_free(&image);
        throw Error("the picture is too large");
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        throw Error(std::string("unreadable PNG: ") + image.message);
    }
    return bitmap;
}

/// libjpeg reports an error by a long jump, so everything with a destructor belongs to the caller.
bool readJpeg(std::string_view bytes, jpeg_decompress_struct& reader, std::jmp_buf& escape, Bitmap& bitmap) {
    // Returns 0 when first set. An error inside the library jumps back here with 1, and the
    // function then returns normally to its caller.
    if (setjmp(escape) != 0) {
        return false;
    }
    jpeg_create_decompress(&reader);
    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader, TRUE);
    if (reader.image_width > longestSide || reader.image_height > longestSide) {
        return false;
    }
    reader.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reader);
    bitmap = Bitmap(static_cast<int>(reader.output_width), static_cast<int>(reader.output_height));
    while (reader.output_scanline < reader.output_height) {
        // The chosen output format is four bytes in the order of `Pixel`, so each row is decoded
        // straight into the bitmap.
        auto* row = reinterpret_cast<JSAMPLE*>(&bitmap.at(0, static_cast<int>(reader.output_scanline)));
        jpeg_read_scanlines(&reader, &row, 1);
    }
    return true;
}

Bitmap decodeJpeg(std::string_view bytes) {
    std::jmp_buf escape;
    jpeg_error_mgr errors{};
    // Creating the decompressor clears the struct but keeps these two fields, so they can be set
    // beforehand, and errors during creation are caught too.
    jpeg_decompress_struct reader{.err = jpeg_std_error(&errors), .client_data = &escape};
    // The library's default handler ends the process; this one returns control to `readJpeg`.
    errors.error_exit = [](j_common_ptr failed) { std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1); };
    errors.output_message = [](j_common_ptr) {};

    Bitmap bitmap;
    const bool wasRead = readJpeg(bytes, reader, escape, bitmap);
    // Runs after success and failure alike, and before the throw, so the decoder's memory is
    // released either way.
    jpeg_destroy_decompress(&reader);
    if (!wasRead) {
        throw Error("unreadable JPEG");
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::decode(std::string_view bytes) {
    // These two bytes start every JPEG. All other input goes to the PNG reader, which rejects what
    // it cannot read.
    return bytes.starts_with("\xff\xd8") ? decodeJpeg(bytes) : decodePng(bytes);
}

std::string Bitmap::toPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the encoded size. Writing replaces it with the real length, to which the
    // buffer is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &length, 0, pixels.data(), 0, nullptr) == 0) {
        throw Error(std::string("cannot write a PNG: ") + image.message);
    }
    bytes.resize(length);
    return bytes;
}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels) {
        // Opaque pixels would not change. For the others, 127 rounds to the nearest value: 200 at
        // opacity 128 becomes 25727 / 255, which is 100.
        if (pixel.a != 255) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
            }
        }
    }
}

// Averages blocks of two by two pixels. Each channel is averaged on its own, so colours should be
// premultiplied first, or hidden colours of transparent pixels bleed into the result.
Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &at(0, 2 * y);
        const Pixel* lower = &at(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            // With an odd width the last column is paired with itself: a width of 5 gives 3
            // columns, the third reading column 4 twice. Rows do the same.
            const int right = std::min(left + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace engine
