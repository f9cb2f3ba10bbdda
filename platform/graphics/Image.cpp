/*
 * Writes a picture to a PNG file with libpng's simplified interface.
 */
#include "platform/graphics/Image.h"

#include <png.h>

namespace platform {

bool SavePng(const Image& image, const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The stride of 0 tells libpng that the rows follow each other without gaps, as Image keeps
    // them.
    return png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

}  // namespace platform
