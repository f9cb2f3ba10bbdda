#include <cmath>
#include <string>

#include "game/presentation/cinematics/GfCinematicAction.h"
#include "sample/art/Paint.h"
#include "sample/fight/Fight.h"
#include "tools/graphics/ModelFiles.h"
#include "tools/tables/CinematicTables.h"
#include "tools/tables/SplineTable.h"

namespace sample {
namespace {

using enum GeCinematicAction;

constexpr char kFlight[] = "yard_flight.slb";
constexpr std::uint32_t kFlightHundredths = 300;
constexpr std::uint32_t kHostFace = 0, kUpperSide = 0, kGreeting = 0, kGreetingScroll = 220;

// From the basin's side in close, round to where the fight is watched from. The channels are the eye's x, y and z, the
// zoom, and the target's x, y and z, over the spline's time from 0 to 1.
tools::Bytes Flight() {
    const auto from = [](float start, float middle, float end) {
        return tools::SplineKnots{{0, start}, {0.5f, middle}, {1, end}};
    };
    const auto still = [](float value) { return tools::SplineKnots{{0, value}, {1, value}}; };
    return tools::WriteSplineTable({from(-760, -420, 0), from(150, 240, 320), from(760, 1080, 1200), still(1),
                                    from(-470, -200, 0), from(40, 70, 90), from(330, 120, 0)});
}

// A fighter in a red headband, looking on.
Image HostFace() {
    constexpr int kSize = 64;
    constexpr Color kBackdrop{38, 30, 28}, kSkin{206, 150, 110}, kHair{40, 28, 22}, kBand{180, 30, 24},
        kEye{24, 20, 18};
    Image face(kSize, kSize, kBackdrop);
    PaintEllipse(face, {32, 30}, {21, 24}, kHair);
    PaintEllipse(face, {32, 36}, {18, 21}, kSkin);
    PaintRectangle(face, {12, 20}, {52, 27}, kBand);
    PaintPolygon(face, {{49, 22}, {60, 30}, {57, 34}, {49, 27}}, kBand);  // its tails
    for (float x : {25.0f, 39.0f}) PaintEllipse(face, {x, 35}, {2.6f, 1.8f}, kEye);
    PaintStroke(face, {{27, 47}, {32, 48.5f}, {37, 47}}, 1.6f, Shaded(kSkin, 0.6f));
    PaintRectangle(face, {0, 60}, {64, 64}, kBackdrop);
    return face;
}

// The letterbox is black, and the edges of the subtitles fade into it.
Image Bar() { return Image(8, 8, tools::kBlack); }

Image SoftEdge(bool opaqueAtTop) {
    return Image::Generate(8, 16, [=](int, int y) {
        const float down = (static_cast<float>(y) + 0.5f) / 16;
        return WithAlpha(tools::kBlack, static_cast<std::uint8_t>(255 * (opaqueAtTop ? 1 - down : down)));
    });
}

}  // namespace

tools::NamedFiles OpeningFiles() {
    const std::vector<ActionNode> scene{
        {-1, kPlaySpline, {0, 0, kFlightHundredths}},
        {-0.3f, kSpeak, {kUpperSide, kHostFace, kGreeting, kGreetingScroll}},
        {2.2f, kEnd},
    };
    // scripts/screens/fighting.ember names the scene and its words.
    tools::NamedFiles files{{"yard_opening.slb", tools::WriteCinematic(scene, {kFlight})},
                            {"yard_opening_words.slb",
                             tools::WriteSubtitles({"Steel has rung in this courtyard since before the basin was cut. "
                                                    "Today it rings for you. Fight well."})},
                            {kFlight, Flight()}};
    Append(files, tools::MaterialFiles("bs0_cinz_face00", HostFace()));
    Append(files, tools::MaterialFiles("bt0_gnrl_shadow", Bar()));
    Append(files, tools::MaterialFiles("bs8_cing_fadebarb", SoftEdge(true), tools::LayerMode::kTransparent));
    Append(files, tools::MaterialFiles("bs8_cing_fadebart", SoftEdge(false), tools::LayerMode::kTransparent));
    return files;
}

}  // namespace sample
