/*
 * Creates the HUD's root group, keeps it in sMainHudNode and registers it as a render object.
 */
#include "game/presentation/hud/GfHudDirector.h"

#include "engine/foundation/registry/SfDirector.h"
#include "engine/render/scene/SfRenderDirectors.h"

void GcHudDirector::Init() {
    sMainHudNode = SrNew<ScRenderNodeGroup>(nullptr, nullptr, kHudDirector);
    ScDirector::Add(sMainHudNode.Get(), kHudDirector, ScRenderObjectDirector::kRenderObjectDirector);
}
