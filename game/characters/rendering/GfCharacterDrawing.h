// What the drawing of bodies, sub-models and shadows has in common.
#pragma once

#include <span>
#include <string_view>

#include "engine/foundation/core/SfReferenceCountable.h"

class ScDrawableContext;
class ScDrawableModel;
struct GcLightRecord;
struct ScFastMatrix;

// Ready to be drawn; null if it is missing.
ScAutoRefPtr<ScDrawableModel> GrLoadModel(std::string_view name);

ScDrawableContext& GrGetDrawContext();

// Blending without depth writes, or neither.
void GrSetSeeThrough(bool seeThrough);

// Lights a character and casts its shadow where the light director has nothing for it: white, from high above.
const GcLightRecord& GrGetDefaultLight();

// Blends a flattened model by the alpha that the floor has left in the frame buffer, and clears that alpha, so that no
// pixel is darkened twice. Leaves lighting off.
void GrDrawShadow(ScDrawableModel& model, std::span<const ScFastMatrix> matrices);
