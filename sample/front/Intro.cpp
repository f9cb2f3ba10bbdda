// The intro movie: embers drift up from a fire below the screen, and the game's name catches light.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "sample/Disc.h"
#include "sample/art/Paint.h"
#include "sample/art/Typeface.h"
#include "sample/audio/Instruments.h"
#include "sample/front/Fire.h"
#include "sample/front/Front.h"
#include "tools/movie/MovieWriter.h"

namespace sample {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 448;
constexpr int kBytesPerPixel = 3;

// In seconds.
constexpr float kLength = 4.5f;
constexpr float kFadeTime = 0.7f;
// The fire crosses the whole frame's width, not just the letters: it is at the left edge at 0.9 s,
// in the middle at 1.45 s and at the right edge at 2 s.
constexpr float kIgnition = 0.9f;  // of the name's left end
constexpr float kBurnTime = 1.1f;  // until its right end has caught

// From 0 at `start` to 1 at `end`, easing in and out.
float Ramp(float value, float start, float end) {
    // Values outside the range are held at 0 or 1, so callers can pass any time. `start` and `end`
    // must differ. A quarter of the way gives 0.0625 * 2.5, or about 0.16.
    const float part = std::clamp((value - start) / (end - start), 0.0f, 1.0f);
    return part * part * (3 - 2 * part);
}

// A frame, on which light adds up.
class Canvas {
public:
    // Replaces what the row held, unlike Add, so a background has to be drawn before anything that
    // glows on it.
    void FillRow(int y, Color color) {
        std::uint8_t* const row = Pixel(0, y);
        // This relies on a Color beginning with its red, green and blue bytes, in the order of the
        // frame.
        std::memcpy(row, &color, kBytesPerPixel);
        constexpr int kRowSize = kWidth * kBytesPerPixel;
        // Each pass copies all that is done so far, so the filled part doubles: 3, 6, 12 and so on
        // to 1536 bytes, and then the remaining 384 of 1920. A copy is never longer than the part
        // before it, so the two don't overlap.
        for (int done = kBytesPerPixel; done < kRowSize; done *= 2) {
            std::memcpy(row + done, row, static_cast<std::size_t>(std::min(done, kRowSize - done)));
        }
    }

    void Add(int x, int y, Color color, float strength) {
        // Clipping here lets sparks hang over the edges of the frame without any checks by the
        // caller.
        if (x < 0 || x >= kWidth || y < 0 || y >= kHeight || strength <= 0) return;
        std::uint8_t* pixel = Pixel(x, y);
        for (const std::uint8_t level : {color.r, color.g, color.b}) {
            // The sum is held at 255, since a byte that wrapped round would turn the brightest
            // spots dark.
            const float sum = *pixel + strength * level;
            *pixel++ = sum < 255 ? static_cast<std::uint8_t>(sum) : 255;
        }
    }

    // Gives the pixels away, so the canvas can't be drawn on afterwards. Each frame makes a new
    // one.
    tools::Bytes Take() { return std::move(mPixels); }

private:
    std::uint8_t* Pixel(int x, int y) { return mPixels.data() + (y * kWidth + x) * kBytesPerPixel; }

    tools::Bytes mPixels = tools::Bytes(kWidth * kHeight * kBytesPerPixel);
};

void DrawFirelight(Canvas& canvas, float time, float brightness) {
    // Two sines of different speeds make an uneven flicker, with the heat between 0.235 and 0.285.
    const float heat = 0.26f + 0.015f * std::sin(7 * time) + 0.01f * std::sin(17 * time);
    for (int y = 0; y < kHeight; ++y) {
        const float nearness = static_cast<float>(y) / kHeight;
        // The fourth power keeps the glow near the bottom: halfway down, only 1/16 of the heat is
        // left. Brightness scales the heat rather than the colour, so a fade also moves along the
        // fire's ramp.
        canvas.FillRow(y, FireColor(brightness * heat * std::pow(nearness, 4.0f)));
    }
}

class Embers {
public:
    Embers() {
        // The generator keeps its default seed, so the embers are the same each time the movie is
        // made.
        std::minstd_rand random;
        const auto chance = [&] { return static_cast<float>(random()) / static_cast<float>(random.max()); };
        // The product of two chances favours small values, which gives many distant embers and few
        // near ones. Items in braces are evaluated from left to right, so the order of the draws
        // is fixed too.
        for (Ember& ember : mEmbers) ember = {.column = chance(), .phase = chance(), .nearness = chance() * chance()};
    }

    void Draw(Canvas& canvas, float time, float brightness) const {
        for (const auto& [column, phase, nearness] : mEmbers) {
            // The share of the way up, which starts again at 0 after 1. The nearest embers climb
            // 0.38 of the way in a second, the farthest 0.13.
            const float risen = std::fmod(phase + time * (0.13f + 0.25f * nearness), 1.0f);
            const float sway = std::sin(2 * kPi * (phase * 9 + risen * 1.3f));
            // An ember starts at 1.02 of the height, about 9 pixels below the frame, and ends
            // about 9 pixels short of the top.
            const Vector2 place{kWidth * (column + 0.12f * (risen - 0.5f) + 0.025f * sway), kHeight * (1.02f - risen)};
            const float twinkle = 0.8f + 0.2f * std::sin(11 * time + 90 * phase);
            // Full up to 0.4 of the way and 0 at its end, so the jump back to the bottom happens
            // while the ember is dark.
            const float life = 1 - Ramp(risen, 0.4f, 1);
            DrawSpark(canvas, place, 2 + 5 * nearness, FireColor(0.45f + 0.35f * life), brightness * twinkle * life);
        }
    }

private:
    // Each from 0 to 1. Nearer embers are bigger and faster.
    struct Ember {
        float column = 0;
        float phase = 0;
        float nearness = 0;
    };

    static void DrawSpark(Canvas& canvas, Vector2 place, float radius, Color color, float strength) {
        for (int y = static_cast<int>(place.y - radius); y <= static_cast<int>(place.y + radius); ++y) {
            for (int x = static_cast<int>(place.x - radius); x <= static_cast<int>(place.x + radius); ++x) {
                const float inside =
                    1 - std::hypot(static_cast<float>(x) - place.x, static_cast<float>(y) - place.y) / radius;
                // Squaring makes the light fall off quickly from the centre, and the factor of 2
                // lets the core burn out towards white. Pixels in the corners of the square lie
                // outside the radius and are skipped.
                if (inside > 0) canvas.Add(x, y, color, 2 * strength * inside * inside);
            }
        }
    }

private:
    static constexpr int kEmbers = 140;
    Ember mEmbers[kEmbers];
};

// The alpha of a picture, smeared along its rows and turned on its side: twice makes a blur.
Image SmearAndTranspose(const Image& image, int reach) {
    Image result(image.Height(), image.Width());
    for (int y = 0; y < image.Height(); ++y) {
        const auto alpha = [&](int x) { return x >= 0 && x < image.Width() ? image.At(x, y).a : 0; };
        // Starting at -reach fills the window before the first result is stored: at x = 0 the sum
        // holds the pixels from 0 to reach. Pixels outside the picture count as 0, so the smear
        // thins out at the edges.
        for (int x = -reach, sum = 0; x < image.Width(); ++x) {
            sum += alpha(x + reach) - alpha(x - reach - 1);
            if (x >= 0) result.At(y, x).a = static_cast<std::uint8_t>(sum / (2 * reach + 1));
        }
    }
    return result;
}

class Title {
public:
    Title() {
        // The margin is twice the blur's reach, because two blurs of 6 pixels can carry the halo
        // 12 pixels beyond the letters.
        constexpr int kLetterSize = 68, kMargin = 12, kBlurReach = 6, kMiddleY = 200;
        constexpr int kBlurPasses = 4;  // two blurs, for a soft edge
        const Image word = Typeface(Typeface::Style::kSerifBold, kLetterSize).Render("Emberquillon");
        Image letters(word.Width() + 2 * kMargin, word.Height() + 2 * kMargin);
        letters.Paste(word, kMargin, kMargin);
        Image halo = letters;
        for (int pass = 0; pass < kBlurPasses; ++pass) halo = SmearAndTranspose(halo, kBlurReach);

        const int left = (kWidth - letters.Width()) / 2;
        const int top = kMiddleY - letters.Height() / 2;
        // The picture is worked out once and sorted into screen columns, because Draw gives each
        // column its own strength. The word with its margins must fit the frame's width, or left +
        // x would leave mColumns.
        for (int x = 0; x < letters.Width(); ++x) {
            for (int y = 0; y < letters.Height(); ++y) {
                const float height = 1 - static_cast<float>(y) / static_cast<float>(letters.Height());
                const Color glow = Shaded(FireColor(0.45f), halo.At(x, y).a / 255.0f);
                // The letters run from a heat of 0.4 at the foot to 1.15 at the top, which
                // FireColor holds at 1, so their upper part is nearly white.
                const Color color = Mix(glow, FireColor(0.4f + 0.75f * height), letters.At(x, y).a / 255.0f);
                // Pixels without red are left out, which spares Draw the empty space. Every colour
                // of the fire above black has red in it.
                if (color.r > 0) mColumns[left + x].push_back({top + y, color});
            }
        }
    }

    // Each column flares as the fire reaches it, and then settles.
    void Draw(Canvas& canvas, float time, float brightness) const {
        for (int x = 0; x < kWidth; ++x) {
            // Seconds since the fire reached this column, negative before that.
            const float age = time - kIgnition - kBurnTime * static_cast<float>(x) / kWidth;
            // The light grows from 0.3 s before the fire arrives until 0.2 s after. The second
            // factor is 2 up to 0.1 s and sinks to 1 by 0.7 s, which makes the flare.
            const float strength = brightness * Ramp(age, -0.3f, 0.2f) * (2 - Ramp(age, 0.1f, 0.7f));
            if (strength <= 0) continue;
            for (const auto& [y, color] : mColumns[x]) canvas.Add(x, y, color, strength);
        }
    }

private:
    struct Dot {
        int y = 0;
        Color color{};
    };

    std::vector<Dot> mColumns[kWidth];
};

// A draught that swells into a gong as the name catches, and a chord under the rest.
tools::StereoSamples Sound() {
    constexpr float kD2 = 73.42f, kD3 = 146.83f, kA3 = 220, kD5 = 587.33f, kA5 = 880;
    // The strike comes at 1.1 s and the ring lasts 2.7 s, which ends it at 3.8 s, just when the
    // final fade begins.
    constexpr float kLevel = 0.7f, kStrike = kIgnition + 0.2f, kRing = kLength - kStrike - kFadeTime;
    Signal mix = Mix({{Swelled(LowPass(Noise(2.2f), {250, 1800, kStrike}), kStrike), 0.6f},
                      {Gong(kD2, kRing), 1, kStrike},
                      {Strings(kD3, kRing), 0.4f, kStrike},
                      {Strings(kA3, kRing), 0.3f, kStrike},
                      {Bell(kD5, 1.5f), 0.25f, kIgnition + kBurnTime},
                      {Bell(kA5, 1.5f), 0.2f, kIgnition + kBurnTime + 0.25f}});
    // Cuts the mix or fills it with silence to the movie's exact length, before Held gets the fade
    // time, so that the fade ends with the picture.
    mix.resize(static_cast<std::size_t>(kLength * kSoundRate));
    const tools::Samples samples = ToSamples(Held(mix, 0.05f, kFadeTime), kLevel / Peak(mix));
    return {samples, samples};
}

}  // namespace

void AddIntroMovie(Disc& disc) {
    const Embers embers;
    const Title title;
    tools::Movie movie{.width = kWidth, .height = kHeight, .sound = Sound(), .soundRate = kSoundRate};
    // A part of a frame at the end is dropped. The rate is the one a Movie starts with, as it
    // isn't set here.
    movie.frameCount = static_cast<std::uint32_t>(kLength * movie.frameRate);
    // The function refers to the embers, the title and the movie itself, so all of them must live
    // until WriteThp returns.
    movie.drawFrame = [&](std::uint32_t frame) {
        const float time = static_cast<float>(frame) / movie.frameRate;
        // Rises over the first 0.7 s and falls over the last 0.7 s, from 3.8 s on. All three
        // layers take it, so they fade together.
        const float brightness = Ramp(time, 0, kFadeTime) * (1 - Ramp(time, kLength - kFadeTime, kLength));
        Canvas canvas;
        // The firelight has to come first, because it overwrites whole rows while the other two
        // add to what is there.
        DrawFirelight(canvas, time, brightness);
        embers.Draw(canvas, time, brightness);
        title.Draw(canvas, time, brightness);
        return canvas.Take();
    };
    disc.AddLoose("Movie/intro.thp", tools::WriteThp(movie));
}

}  // namespace sample
