// What is being drawn just now, and the names under which ScDirector keeps each kind. A viewport replaces the current
// ones with its own while it draws.
#pragma once

#include "engine/foundation/core/SfIdentifier.h"

class ScRenderer;
class ScRenderNode;

struct ScRendererDirector {
    static constexpr ScIdentifier kRendererDirector{"rdrr"};
    static inline ScRenderer* sCurrentRenderer = nullptr;
};

struct ScRenderObjectDirector {
    static constexpr ScIdentifier kRenderObjectDirector{"rdro"};
    static inline ScRenderNode* sCurrentRenderObject = nullptr;  // the scene's root
};

struct ScCameraDirector {
    static constexpr ScIdentifier kCameraDirector{"CaDi"};
    static inline ScRenderNode* sCurrentCamera = nullptr;  // the node that carries the camera
};

void SrInitRendererDirector(bool stop);
void SrInitRenderObjectDirector(bool stop);
void SrInitCameraDirector(bool stop);
