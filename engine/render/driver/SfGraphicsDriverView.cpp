// The driver's view and projection.
#include <cmath>
#include <cstring>

#include "engine/foundation/math/SfAngle.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"

namespace {

// The perspective in which the world is drawn.
constexpr float kFieldOfView = 35 * kPi / 180;  // from top to bottom
constexpr float kAspect = kVirtualScreenWidth / kVirtualScreenHeight;
constexpr float kNear = 50;
constexpr float kFar = 60000;

constexpr float kScreenDepth = 15000;

void LoadFixedPerspective() {
    const float zoom = 1 / std::tan(kFieldOfView / 2);
    // The zoom is about 3.17. For column vectors looking along -z, w becomes -z, so a point at z =
    // -50 ends at depth -1 and one at z = -60000 at depth 1.
    const Mtx44 perspective = {
        {zoom / kAspect, 0, 0, 0},
        {0, zoom, 0, 0},
        {0, 0, (kFar + kNear) / (kNear - kFar), 2 * kFar * kNear / (kNear - kFar)},
        {0, 0, -1, 0},
    };
    GXSetProjection(perspective, GXProjectionType::kPerspective);
}

// On the near plane, in clip space. It replaces the projection.
void DrawWholeScreen() {
    // In strip order: top left, top right, bottom left, bottom right. With both matrices set to
    // identity these are clip coordinates already, so the four corners cover the whole viewport.
    constexpr ScPoint2d kCorners[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    GXSetProjection(kIdentityMatrix.m, GXProjectionType::kOrthographic);
    GXLoadPosNrmMtx(ScFastMatrix().m, 0);
    GXSetCurrentMtx(0);
    GXClearVtxDesc();
    GXSetVtxDesc(GXAttr::kPosition, GXAttrType::kDirect);
    GXBegin(GXPrimitive::kTriangleStrip, kVertexFormatPlain, std::size(kCorners));
    for (const auto& [x, y] : kCorners) GXPosition(x, y, -1);
    GXEnd();
}

}  // namespace

// Updates the driver's matrices but loads nothing into the hardware. A model matrix loaded earlier
// keeps the old view until LoadModelMatrix is called again.
void ScGraphicsDriver::SetViewMatrix(const ScMatrix& view) {
    mViewMatrix = ScFastMatrix(view);

    ScMatrix inverse;
    SrMatrixInvert(inverse, mViewMatrix.ToMatrix());
    mInverseViewMatrix = ScFastMatrix(inverse);
    mInverseViewMatrix.SetTranslation(kZeroVector);
    ConcatMatrices();
}

void ScGraphicsDriver::SetProjectionMatrix(const ScMatrix& projection, GXProjectionType type) {
    mProjectionMatrix = projection;
    mProjectionType = type;
    LoadProjection();
    ConcatMatrices();
}

void ScGraphicsDriver::SetScreenProjection() {
    ScMatrix projection;
    // Maps (0, 0) to (-1, 1), (320, 240) to (0, 0) and (640, 480) to (1, -1); a depth from 0 to
    // 15000 goes to -1 to 1. The translation comes after the scale, so it is in clip units.
    projection.Scale({2 / kVirtualScreenWidth, -2 / kVirtualScreenHeight, 2 / kScreenDepth});
    projection.Translate(-1, 1, -1);
    SetViewMatrix(kIdentityMatrix);
    SetProjectionMatrix(projection, GXProjectionType::kOrthographic);
}

void ScGraphicsDriver::ConcatMatrices() {
    // ScMatrix works on row vectors, so the view comes first in the product. The transpose turns
    // the result round for column vectors.
    const ScMatrix screen = (mViewMatrix.ToMatrix() * mProjectionMatrix).Transposed();
    std::memcpy(mScreenMatrix, screen.m, sizeof mScreenMatrix);
}

// Works from stored state alone, so Reset and ZapScreenAlpha can call it to bring back a
// projection that was overwritten.
void ScGraphicsDriver::LoadProjection() {
    if (mProjectionType == GXProjectionType::kOrthographic) {
        GXSetProjection(mProjectionMatrix.Transposed().m, GXProjectionType::kOrthographic);
    } else {
        LoadFixedPerspective();
    }
}

void ScGraphicsDriver::LoadModelMatrix(const ScFastMatrix& model) {
    GXLoadPosNrmMtx((mViewMatrix * model).m, 0);
    GXSetCurrentMtx(0);
}

void ScGraphicsDriver::ZapScreenAlpha(std::uint8_t alpha) {
    GXSetColorUpdate(false);
    GXSetAlphaUpdate(true);
    GXSetDstAlpha(true, alpha);
    // Keeps the quad, which lies on the near plane, from overwriting the depth of the scene.
    mDefaultContext->SetRenderMode(SeRenderMode::kDepthWrite, false);

    DrawWholeScreen();
    // Only the projection is brought back. Matrix slot 0 and the vertex description stay as
    // DrawWholeScreen left them, so the next draw must set its own.
    LoadProjection();

    GXSetDstAlpha(false, 0);
    GXSetAlphaUpdate(false);
    GXSetColorUpdate(true);
    mDefaultContext->SetRenderMode(SeRenderMode::kDepthWrite, true);
}
