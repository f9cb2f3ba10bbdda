#pragma once

#include "engine/render/scene/SfRenderObject.h"
#include "game/characters/rendering/GfShadowCircle.h"

class GcCharacter;

// The circle on the floor below a fighter. It hangs in a node under its owner. Only its size and transparency are
// worked out: world sprites are never drawn.
class GcCharacterShadow : public ScRenderObject {
public:
    explicit GcCharacterShadow(GcCharacter& owner) : mCharacter(owner) {}

    bool Process(float time, float deltaTime, ScRenderNode* node) override;

    GsShadowCircle mCircle;

    // At the owner's present height.
    float mRadius = mCircle.baseRadius;
    std::uint32_t mTransparency = mCircle.baseTransparency;

private:
    GcCharacter& mCharacter;
};
