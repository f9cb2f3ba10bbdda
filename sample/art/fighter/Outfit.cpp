/*
 * Paints the fighter's textures from a color scheme. Each painter starts from a mottled ground and
 * lays any details over it, so the order of the calls is the order of the layers. PaintOutfit
 * gathers the results, and its list has to change together with `Surface`.
 */
#include "sample/art/fighter/Outfit.h"

// Every texture wraps round its part of the body, with the front in the middle.
namespace sample {
namespace {

constexpr Color kInk{34, 22, 22};
constexpr Color kLinen{232, 226, 208};
// Mostly transparent, so it darkens the color beneath instead of replacing it.
constexpr Color kShade{0, 0, 0, 70};

Image PaintSkin(int width, int height, const ColorScheme& scheme) {
    return Mottled(width, height, scheme.skin, 0.03f, 4, 2);
}

// Painted from the back forwards: socket, white, iris, pupil, glint, lid and brow. Only the eye in
// the right half is drawn; PaintFace mirrors it.
void PaintEye(Image& face, const ColorScheme& scheme) {
    PaintEllipse(face, {145, 62}, {12, 8}, WithAlpha(Shaded(scheme.skin, 0.7f), 90));
    PaintPolygon(face, {{136, 67}, {140, 61}, {151, 59}, {155, 62}, {151, 68}, {142, 69}}, kLinen);
    PaintEllipse(face, {144.5f, 64}, {4, 4.6f}, scheme.eyes);
    PaintEllipse(face, {144.5f, 64}, {2, 2.4f}, kInk);
    PaintEllipse(face, {146, 62.5f}, {1, 1}, tools::kWhite);
    PaintStroke(face, {{135.5f, 66}, {140, 60.5f}, {151, 58.5f}, {156, 61}}, 2.2f, kInk);
    PaintPolygon(face, {{133, 55}, {135, 51}, {153, 46}, {159, 51}}, Shaded(scheme.hair, 0.6f));
}

Image PaintFace(const ColorScheme& scheme) {
    Image face = PaintSkin(256, 128, scheme);
    PaintEye(face, scheme);
    PaintStroke(face, {{128, 99}, {135, 99}, {140, 101}}, 2, Mix(scheme.skin, {70, 20, 20}, 0.8f));
    PaintStroke(face, {{128, 104}, {133, 104}}, 2.5f, WithAlpha({170, 70, 60}, 90));
    PaintStroke(face, {{148, 80}, {162, 76}}, 3, WithAlpha(scheme.tunic, 200));     // war paint
    PaintPolygon(face, {{168, 30}, {186, 30}, {182, 80}, {176, 84}}, scheme.hair);  // sideburn
    PaintPolygon(face, {{196, 30}, {256, 30}, {256, 108}, {212, 96}}, scheme.hair);
    PaintRectangle(face, {128, 0}, {256, 36}, scheme.hair);
    // Comes last, so that it copies everything painted so far. The mouth starts at x = 128, the
    // middle, so its two halves join.
    MirrorRightHalf(face);
    return face;
}

Image PaintTunic(const ColorScheme& scheme) {
    Image tunic = Mottled(256, 128, scheme.tunic, 0.12f, 18, 2);
    PaintPolygon(tunic, {{94, 0}, {162, 0}, {128, 56}}, scheme.skin);
    PaintStroke(tunic, {{128, 20}, {128, 44}}, 1.5f, WithAlpha(kShade, 40));
    // The second lapel runs on down to the hem and covers the end of the first, so the tunic
    // closes to one side and cannot be mirrored like the face. The wider dark stroke leaves a rim
    // of 1.5 on either side of the trim.
    for (const std::vector<Vector2>& lapel :
         {std::vector<Vector2>{{92, 0}, {128, 58}}, std::vector<Vector2>{{164, 0}, {128, 58}, {114, 84}, {110, 128}}}) {
        PaintStroke(tunic, lapel, 11, kShade);
        PaintStroke(tunic, lapel, 8, scheme.trim);
    }
    // Each pass leaves half the emblem inside the image: the diamond covers x from 0 to 9 in the
    // first and from 247 to 256 in the second, and the halves meet where the texture wraps.
    for (float seam : {0.0f, 256.0f}) {  // the emblem on the back lies across the seam
        PaintEllipse(tunic, {seam, 42}, {21, 19}, scheme.trim);
        PaintEllipse(tunic, {seam, 42}, {17, 15}, Shaded(scheme.tunic, 0.6f));
        PaintPolygon(tunic, {{seam, 27}, {seam + 9, 45}, {seam, 54}, {seam - 9, 45}}, scheme.trim);
    }
    PaintRectangle(tunic, {0, 121}, {256, 128}, scheme.trim);
    return tunic;
}

// Cloth or leather with a darker line near each edge.
Image PaintHemmed(Color color) {
    Image band = Mottled(32, 32, color, 0.1f, 4, 4);
    for (float y : {4.0f, 28.0f}) PaintStroke(band, {{0, y}, {32, y}}, 1.5f, kShade);
    return band;
}

Image PaintWraps() {
    Image wraps = Mottled(32, 64, kLinen, 0.06f, 2, 8);
    // Each stroke ends on the right at the height where the next starts on the left, 8 lower, so
    // the lines join into one spiral round the limb.
    for (float y = -8; y < 64; y += 8) PaintStroke(wraps, {{0, y}, {32, y + 8}}, 1.2f, kShade);
    return wraps;
}

}  // namespace

std::vector<SurfaceTexture> PaintOutfit(const ColorScheme& scheme) {
    return {{"skin", PaintSkin(16, 16, scheme)},
            {"face", PaintFace(scheme)},
            {"hair", Mottled(64, 32, scheme.hair, 0.35f, 16, 1)},
            {"tunic", PaintTunic(scheme)},
            {"sleeve", Mottled(32, 16, scheme.tunic, 0.12f, 6, 1)},
            {"trousers", Mottled(64, 64, scheme.trousers, 0.2f, 10, 2)},
            {"leather", PaintHemmed(scheme.leather)},
            {"trim", PaintHemmed(scheme.trim)},
            {"wraps", PaintWraps()}};
}

}  // namespace sample
