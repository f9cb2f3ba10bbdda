#pragma once

#include "sample/art/Shapes.h"

namespace sample::courtyard {

// A mesh in world space, with the light of the sky, the sun and the torches in its vertex colours.
Mesh Lit(Mesh mesh);

}  // namespace sample::courtyard
