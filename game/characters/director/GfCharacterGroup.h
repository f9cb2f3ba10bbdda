#pragma once

#include <cstdint>

#include "engine/foundation/math/SfVector.h"
#include "engine/render/scene/SfRenderNode.h"
#include "game/characters/director/GfBoundaryPass.h"

// While the camera sets this, its walls stop nobody.
inline bool gCameraWantsFrustumOff = false;

// The node under which the shown characters hang. Processing it runs their frame: moves, boundaries, targets, motion
// and attacks, in that order.
class GcCharacterGroup : public ScRenderNodeGroup {
public:
    SR_DECLARE_TYPE(GcCharacterGroup);

    explicit GcCharacterGroup(ScIdentifier id = kUnsetIdentifier);

    // Feeds the humans their controllers, in an order that alternates so as to favour nobody.
    static void ProcessInput();

    bool Process(float time, float deltaTime) override;

    // The mean of the camera targets' feet after the last frame; the origin if there are none.
    const ScPoint3d& GetCameraCentre() const { return mCameraCentre; }

    static inline std::uint32_t sNumberOfCameraTargets = 0;

private:
    void ComputeCameraCentre();

    static inline bool sInputGoesForward = true;

    GcBoundaryPass mBoundaryPass;
    ScPoint3d mCameraCentre;
};
