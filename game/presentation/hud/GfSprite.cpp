/*
 * Stores the rotation and translation given to a world sprite as matrices, and reports the sprite
 * as done whenever it is rendered.
 */
#include "game/presentation/hud/GfSprite.h"

#include "engine/foundation/math/SfAngle.h"
#include "engine/render/scene/SfRenderNode.h"

SR_DEFINE_TYPE(GcSprite, ScSprite);

int GcSprite::Render(ScRenderNode*) { return ScRenderNode::kDonePriority; }

void GcSprite::SetPostRotate(const ScVector& degrees) {
    mPostRotation = GrRotationByDegrees(degrees);
    mHasPostTransform = true;
}

void GcSprite::SetPostTranslate(const ScVector& offset) {
    // Starting from the identity makes each call replace the last offset instead of adding to it.
    mPostTranslation.MakeIdentity();
    mPostTranslation.Translate(offset);
    mHasPostTransform = true;
}

ScMatrix GrRotationByDegrees(const ScVector& degrees) {
    ScMatrix rotation;
    // MakeRotation gets radians: 90 degrees become half of pi.
    rotation.MakeRotation(degrees * (kPi / 180));
    return rotation;
}
