// The loading picture and the card's icon: the flame, with a word beside it.
#include <algorithm>
#include <cmath>

#include "sample/Disc.h"
#include "sample/art/Paint.h"
#include "sample/art/Typeface.h"
#include "sample/front/Fire.h"
#include "sample/front/Front.h"
#include "tools/graphics/TextureWriter.h"

namespace sample {
namespace {

// On FireColor's ramp this lies between the gold and the nearly white, so solid letters glow just
// short of the peak.
constexpr float kLetterHeat = 0.85f;

// On black, and in few enough colours for a palette.
Color Glowing(float heat) {
    // Rounding to steps of 1/63 leaves at most 64 heats from 0 to 1, and so at most 64 colours,
    // however many pictures share a palette. Heat 0 stays exactly 0.
    constexpr float kLevels = 63;
    return FireColor(std::round(heat * kLevels) / kLevels);
}

Image Flame(int size, float phase) {
    // Takes the middle of a pixel to the range from -1 to 1: with a size of 32, pixel 0 lies at
    // -31/32 and pixel 31 at 31/32.
    const auto place = [size](int pixel) {
        return static_cast<float>(2 * pixel + 1 - size) / static_cast<float>(size);
    };
    // Rows count downwards while FlameHeat has y up, hence the minus sign.
    return Image::Generate(size, size, [&](int x, int y) { return Glowing(FlameHeat(place(x), -place(y), phase)); });
}

Image Word(const std::string& text, int size) {
    const Image letters = Typeface(Typeface::Style::kSerifBold, size).Render(text);
    // Coverage scales the heat instead of blending colours, so soft edges cool through red to
    // black and stay within Glowing's few colours.
    return Image::Generate(letters.Width(), letters.Height(),
                           [&](int x, int y) { return Glowing(kLetterHeat * letters.At(x, y).a / 255); });
}

// A block of 8-bit texels, then a full palette.
void AppendIndexed(tools::ByteWriter& file, const Image& image) {
    constexpr std::size_t kPaletteSize = 256 * 2;
    const tools::Texels texels = tools::EncodeTexels(image, tools::TexelFormat::kC8);
    // The zeros make the palette 512 bytes long, so what is appended next starts at the same place
    // however few colours are used. The subtraction is unsigned, so the palette must not be longer
    // than that.
    file.Append(texels.tiles).Append(texels.palette).Zeros(kPaletteSize - texels.palette.size());
}

}  // namespace

void AddLoadingPicture(Disc& disc) {
    constexpr int kWidth = 192, kHeight = 48, kLetterSize = 28;
    Image picture(kWidth, kHeight, tools::kBlack);
    const Image word = Word("Loading", kLetterSize);
    picture.Paste(Flame(kHeight, 0), 0, 0);
    // The word starts at x = 48, where the square flame ends, and stands on the picture's lower
    // edge.
    picture.Paste(word, kHeight, kHeight - word.Height());
    disc.Add(kStartUpArchive, {"loading.mtl", tools::WriteTexture(picture)}, tools::Packing::kLzss);
}

void AddCardIcon(Disc& disc) {
    constexpr int kBannerWidth = 96, kSize = 32, kIcons = 8, kLetterSize = 12;
    Image banner(kBannerWidth, kSize, tools::kBlack);
    const Image word = Word("Emberquillon", kLetterSize);
    banner.Paste(word, (kBannerWidth - word.Width()) / 2, (kSize - word.Height()) / 2);

    // One above the other, the icons lie as the card wants them, and share a palette.
    Image icons(kSize, kSize * kIcons);
    // The phases are 0, 1/8 and so on to 7/8. Phase 1 would look like phase 0, so the icons can
    // play in a circle without a doubled step.
    for (int i = 0; i < kIcons; ++i) icons.Paste(Flame(kSize, static_cast<float>(i) / kIcons), 0, kSize * i);

    tools::ByteWriter file(std::endian::big);
    AppendIndexed(file, banner);
    AppendIndexed(file, icons);
    disc.Add(kStartUpArchive, {"mcicon.ico", file.Take()}, tools::Packing::kLzss);
}

void AddStandInTexture(Disc& disc) {
    constexpr int kSize = 16, kSquare = 4;
    const Image checks = Image::Generate(kSize, kSize, [](int x, int y) {
        return (x / kSquare + y / kSquare) % 2 == 0 ? tools::kBlack : Color{255, 0, 255};
    });
    disc.Add(kStartUpArchive, {"face4.mtl", tools::WriteTexture(checks)});
}

}  // namespace sample
