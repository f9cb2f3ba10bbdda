/*
 * Draws textures by arithmetic, a pixel at a time. Each painted shape supplies a signed distance
 * to PaintShape, which turns it into cover and blends the colour in through Mix. The backgrounds
 * come from GridValue by way of Noise and Mottled, with no random state, so the same arguments
 * give the same picture.
 */
#include "sample/art/Paint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sample {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

// Clamped before the conversion, since a byte would wrap: 300 has to become 255, not 44.
std::uint8_t ToChannel(float value) { return std::lround(std::clamp(value, 0.0f, 255.0f)); }

Vector3 InPlane(Vector2 point) { return {point.x, point.y, 0}; }

// A fixed, well scrambled value from -1 to 1 for each point of a grid.
float GridValue(std::uint32_t x, std::uint32_t y) {
    // Adding 1 keeps row 0 and column 0 from multiplying to nothing. The products overflow on
    // purpose, which is well defined for unsigned numbers.
    std::uint32_t hash = (x + 1) * 0x9E3779B1u ^ (y + 1) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
    // The upper 16 bits run from 0 to 65535, so the quotient runs from 0 to 2 and the result from
    // -1 to 1.
    return (hash >> 16) / 32767.5f - 1;
}

// `distance` gives how far a point lies outside the shape, negative inside it.
template <typename Distance>
void PaintShape(Image& image, Color color, Distance distance) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Measured at the pixel's centre: half a pixel outside gives 0, on the edge 0.5, and
            // half a pixel or more inside gives 1. That ramp is what smooths the edges.
            const float cover = std::min(0.5f - distance(Vector3{x + 0.5f, y + 0.5f, 0}), 1.0f);
            // The colour's alpha goes into the weight alone. The pixel's own alpha moves towards
            // 255, so thin paint never makes an opaque image transparent.
            if (cover > 0) image.At(x, y) = Mix(image.At(x, y), WithAlpha(color, 255), cover * color.a / 255);
        }
    }
}

}  // namespace

Color Mix(Color from, Color to, float weight) {
    const auto mix = [&](float a, float b) { return ToChannel(std::lerp(a, b, weight)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Color Shaded(Color color, float brightness) { return Mix({0, 0, 0, color.a}, color, brightness); }

float Noise(Vector2 point, int across, int down) {
    // Only the fraction counts, so -0.25 reads as 0.75. Together with the remainders below, which
    // join the last column and row to the first, this makes the noise tile.
    const float x = (point.x - std::floor(point.x)) * across;
    const float y = (point.y - std::floor(point.y)) * down;
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const auto alongRow = [&](int r) {
        return std::lerp(GridValue(column % across, r), GridValue((column + 1) % across, r), ease(x - column));
    };
    return std::lerp(alongRow(row % down), alongRow((row + 1) % down), ease(y - row));
}

Image Mottled(int width, int height, Color color, float strength, int across, int down) {
    return Image::Generate(width, height, [&](float x, float y) {
        const Vector2 point{x / width, y / height};
        // The coarse noise counts twice and the fine once, and the division by 3 keeps the sum
        // within -1 to 1. A strength of 0.16 thus gives a brightness from 0.84 to 1.16; above 1,
        // Mix overshoots the colour and ToChannel clamps it.
        return Shaded(color, 1 + strength * (2 * Noise(point, across, down) + Noise(point, 3 * across, 3 * down)) / 3);
    });
}

void PaintRectangle(Image& image, Vector2 topLeft, Vector2 bottomRight, Color color) {
    PaintPolygon(image, {topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}}, color);
}

void PaintEllipse(Image& image, Vector2 centre, Vector2 radii, Color color) {
    PaintShape(image, color, [&](Vector3 p) {
        // Exact for a circle. Along the longer axis of an ellipse it falls short, which softens
        // the edge there: with radii 4 and 2, a point 2 pixels past the long end counts as 1 away.
        return (std::hypot((p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y) - 1) * std::min(radii.x, radii.y);
    });
}

void PaintStroke(Image& image, const std::vector<Vector2>& path, float width, Color color) {
    PaintShape(image, color, [&](Vector3 p) {
        float nearest = kFar;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vector3 offset = p - InPlane(path[i - 1]);
            const Vector3 segment = InPlane(path[i]) - InPlane(path[i - 1]);
            // Clamping to the segment's ends gives the stroke round caps and joints.
            const float along = std::clamp(Dot(offset, segment) / Dot(segment, segment), 0.0f, 1.0f);
            nearest = std::min(nearest, Length(offset - segment * along));
        }
        return nearest - width / 2;
    });
}

void PaintPolygon(Image& image, const std::vector<Vector2>& corners, Color color) {
    PaintShape(image, color, [&](Vector3 p) {
        float outside = -kFar;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector3 from = InPlane(corners[i]);
            const Vector3 edge = Normalized(InPlane(corners[(i + 1) % corners.size()]) - from);
            // Negative on the inner side of an edge when the corners run clockwise with y
            // downwards. The largest value decides, so a point must be inside every edge, which is
            // why the shape has to be convex.
            outside = std::max(outside, Cross(p - from, edge).z);
        }
        return outside;
    });
}

void MirrorRightHalf(Image& image) {
    for (int y = 0; y < image.Height(); ++y) {
        // With an odd width the middle column stays as it is: of 5 columns, 0 and 1 are copied
        // from 4 and 3.
        for (int x = 0; x < image.Width() / 2; ++x) image.At(x, y) = image.At(image.Width() - 1 - x, y);
    }
}

}  // namespace sample
