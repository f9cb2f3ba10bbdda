/*
 * Draws the owner's points as one textured triangle strip. The vertices are sent directly and read
 * afresh on each call, so changes to the deques show in the next draw.
 */
#include "engine/render/drawables/SfDrawableStrip.h"

#include <algorithm>

#include "engine/render/driver/SfDrawableContext.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "platform/GX.h"

namespace {

constexpr std::size_t kMinPoints = 3;
constexpr std::size_t kMaxPoints = 0xFFFF;  // of one primitive

}  // namespace

void ScDrawableStrip::Draw(ScDrawableContext& context, std::span<const ScFastMatrix>, float timeStep) {
    // The shorter deque decides: ten points with eight texture coordinates draw eight vertices.
    // The cap keeps the count within the 16 bits that GXBegin takes.
    const std::size_t count = std::min({mPoints.size(), mTexCoords.size(), kMaxPoints});
    if (count < kMinPoints || !mMaterial) return;

    GXSetTevOp(GXTevStage::k0, GXTevMode::kReplace);
    ScDrawableContext::ScaleTextureAlpha(mMaterial->GetOpacity());
    mMaterial->Update(context, timeStep);
    mMaterial->SetTexture(context);

    // The points are in world space already, so the model matrix adds nothing.
    ScGraphicsDriver::LoadModelMatrix(ScFastMatrix());
    GXClearVtxDesc();
    GXSetVtxDesc(GXAttr::kPosition, GXAttrType::kDirect);
    GXSetVtxDesc(GXAttr::kTexCoord0, GXAttrType::kDirect);
    GXBegin(GXPrimitive::kTriangleStrip, kVertexFormatPlain, static_cast<std::uint16_t>(count));
    // The loop must send exactly the number of vertices announced to GXBegin.
    for (std::size_t i = 0; i < count; ++i) {
        GXPosition(mPoints[i].x, mPoints[i].y, mPoints[i].z);
        GXTexCoord(mTexCoords[i].x, mTexCoords[i].y);
    }
    GXEnd();
}
