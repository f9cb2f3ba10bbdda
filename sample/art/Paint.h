#pragma once

#include <vector>

#include "sample/art/Space.h"
#include "tools/graphics/Image.h"

// Procedural textures. Places and sizes are in pixels from the top left corner; edges are smoothed, and a colour's
// alpha is how well it covers.
namespace sample {

using tools::Color;
using tools::Image;

Color Mix(Color from, Color to, float weight);
Color Shaded(Color color, float brightness);

constexpr Color WithAlpha(Color color, std::uint8_t alpha) { return {color.r, color.g, color.b, alpha}; }

// Smooth noise from -1 to 1 over the unit square, with this many features across and down. It tiles.
float Noise(Vector2 point, int across, int down);

// A colour whose brightness varies by up to `strength`. Unequal feature counts give streaks: hair, wood, folds.
Image Mottled(int width, int height, Color color, float strength, int across, int down);

void PaintRectangle(Image& image, Vector2 topLeft, Vector2 bottomRight, Color color);
void PaintEllipse(Image& image, Vector2 centre, Vector2 radii, Color color);
void PaintStroke(Image& image, const std::vector<Vector2>& path, float width, Color color);

// The corners of a convex shape, clockwise.
void PaintPolygon(Image& image, const std::vector<Vector2>& corners, Color color);

// Replaces the left half by the mirror image of the right.
void MirrorRightHalf(Image& image);

}  // namespace sample
