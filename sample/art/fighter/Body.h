#pragma once

#include "sample/art/Shapes.h"

// The fighter's meshes, in model space round the rest pose.
namespace sample {

// Each triangle's material is a `Surface`.
Mesh FighterBody();

// The same outline in a few hundred triangles of material 0, to be flattened into a shadow.
Mesh FighterSilhouette();

}  // namespace sample
