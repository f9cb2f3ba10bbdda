#pragma once

#include <cstdint>

#include "engine/render/scene/SfViewPort.h"

class GcFighterCamera;

// A viewport with a camera of its own. It puts itself on the primary screen, which holds it until Cleanup.
class GcViewPort : public ScViewPort {
public:
    GcViewPort(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, ScIdentifier id);

    GcFighterCamera* GetCamera() const;
    void SetBoundingRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

    // Leaves the point's pixel, and its world z, in mScreenPoint. It goes by the view of the camera's last rebuild.
    void WorldToScreen(const ScPoint3d& point);

    // Leaves the screen, the process manager and the director.
    void Cleanup();

    ScPoint3d mScreenPoint;
};
