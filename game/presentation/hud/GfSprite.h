#pragma once

#include <cstdint>
#include <string_view>

#include "engine/foundation/math/SfMatrix.h"
#include "engine/render/scene/SfSprite.h"

// A sprite in the world. It is never drawn, and of what it is told it keeps only a little.
class GcSprite final : public ScSprite {
public:
    SR_DECLARE_TYPE(GcSprite);

    GcSprite() = default;
    GcSprite(float width, float height, const ScPoint3d& /*center*/, std::string_view texture)
        : ScSprite(texture, width, height) {}

    int Render(ScRenderNode* node) override;
    std::optional<StZOrderKey> GetZOrderKey() const override { return StZOrderKey{.position = GetPosition()}; }

    const ScPoint3d& GetPosition() const { return kZeroPoint3d; }

    void SetMiddle(const ScPoint3d& middle) { mMiddle = middle; }
    void SetPostRotate(const ScVector& degrees);
    void SetPostTranslate(const ScVector& offset);
    void SetLinear(bool on) { mLinear = on; }

    void SetPosition(float /*width*/, float /*height*/, const ScPoint3d& /*center*/) {}
    void FaceCamera(bool) {}
    void Roll(float) {}
    void Pitch(float) {}
    void Yaw(float) {}
    void SetRotate(const ScVector&) {}
    void SetTransparency(std::uint32_t) {}
    void EnableAlphaChannel(bool) {}

private:
    bool mLinear = true;
    bool mHasPostTransform = false;
    ScPoint3d mMiddle;
    ScMatrix mPostRotation;
    ScMatrix mPostTranslation;
};

// By angles about x, y and z.
ScMatrix GrRotationByDegrees(const ScVector& degrees);
