#pragma once

#include "engine/render/scene/SfRenderObject.h"
#include "game/characters/rendering/GfShadowCircle.h"

class GcCharacter;
class GcSprite;

// The circle on the floor below a fighter. It hangs in a node under its owner. It sizes and fades a world sprite,
// and those are never drawn.
class GcCharacterShadow : public ScRenderObject {
public:
    explicit GcCharacterShadow(GcCharacter& owner);
    ~GcCharacterShadow() override;

    bool Process(float time, float deltaTime, ScRenderNode* node) override;
    int Render(ScRenderNode* node) override;

    GsShadowCircle mCircle;

    // At the owner's present height.
    float mRadius = mCircle.baseRadius;
    std::uint32_t mTransparency = mCircle.baseTransparency;

private:
    void FitToHeight(float height);

    GcCharacter& mCharacter;
    ScAutoRefPtr<GcSprite> mSprite;
};
