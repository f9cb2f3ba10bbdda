#pragma once

#include <cstdint>
#include <string_view>

#include "engine/foundation/math/SfAngle.h"
#include "engine/render/scene/SfSprite.h"

class ScDrawableMaterial;

// A textured rectangle of the screen.
class GcHudSprite final : public ScSprite {
public:
    SR_DECLARE_TYPE(GcHudSprite);

    GcHudSprite();
    GcHudSprite(float x1, float y1, float x2, float y2, std::string_view texture);
    ~GcHudSprite() override;

    int Render(ScRenderNode* node) override;
    std::optional<StZOrderKey> GetZOrderKey() const override { return StZOrderKey{.screenDepth = GetZDepth()}; }

    void SetPosition(float x1, float y1, float x2, float y2);

    // Larger is farther.
    void SetZDepth(float z) { mTranslate.z = z; }
    float GetZDepth() const { return mTranslate.z; }

    // Below 255 this also switches transparency on; nothing here switches it off.
    void SetTransparency(std::uint32_t level);
    void EnableAlphaChannel(bool on) { mAlphaChannel = on; }
    void SetLinear(bool on) { mLinear = on; }

    // Radians about x, y and z, before scaling. The half turn sets the unit quad upright on a screen whose y points
    // down.
    ScVector mRotation{kPi, 0, 0};

private:
    bool mLinear = true;  // only kept
    ScVector mScale = kOnePoint3d;
    ScVector mTranslate;
    ScAutoRefPtr<ScDrawableMaterial> mMaterial;
};
