// The loading picture. The retrace interrupt draws it and flips the frame buffers while the game thread loads.
#include "engine/foundation/files/SfDiscErrors.h"
#include "engine/render/drawables/SfDrawableMaterialList.h"
#include "engine/render/drawables/SfDrawableTexture.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/presentation/cameras/GfOrthoCamera.h"
#include "game/shell/GfGame.h"
#include "platform/VI.h"

namespace {

// In the HUD's pixels, whose y runs downward.
constexpr ScFastVector kPictureScale{192, -48, 1};
// Set after the scaling, so the offset itself is not scaled.
constexpr ScFastVector kPictureCenter{490, 430, 0};

constexpr std::uint32_t kPictureMaterial = 1;
constexpr std::uint32_t kGarbageFramesAfterLoading = 2;

constinit ScAutoRefPtr<ScDrawableMaterialList> sLoadingAnims;
// Drawing may outlast a retrace; this keeps a second callback from starting inside the first.
bool sInLoadingCallback = false;

void DrawPicture() {
    ScFastMatrix placement = ScFastMatrix::Scaling(kPictureScale);
    placement.SetTranslation(kPictureCenter);
    sLoadingAnims->SetTexture(kPictureMaterial, *ScGraphicsDriver::mDefaultContext);
    ScGraphicsDriver::LoadModelMatrix(placement);
    ScDrawableTexture::SetUpQuad();
    ScDrawableTexture::DrawQuad();
}

void LoadingAnimCallback(std::uint32_t /*retraceCount*/) {
    if (gNoLoadingAnim || sInLoadingCallback) return;
    sInLoadingCallback = true;
    DrawPicture();
    ScGraphicsDriver::ShowFrame();
    sInLoadingCallback = false;
}

// The two settings go in opposite directions: the overlay blends and leaves the depth buffer
// alone, and switching it off turns depth writes on again.
void SetBlendedOverlay(bool on) {
    ScGraphicsDriver::mDefaultContext->SetRenderMode(SeRenderMode::kBlend, on);
    ScGraphicsDriver::mDefaultContext->SetRenderMode(SeRenderMode::kDepthWrite, !on);
}

}  // namespace

// A second call while the picture is up is ignored, whatever its name. The drawing state is set
// once here, because the callback sets only texture, matrix and quad.
void GcGame::InitLoadingAnim(std::string_view name) {
    if (sLoadingScreenActive) return;
    sLoadingScreenActive = true;

    ScDrawableContext& context = *ScGraphicsDriver::mDefaultContext;
    context.SetUpUnlit();
    GXSetTevOp(GXTevStage::k0, GXTevMode::kReplace);
    SetBlendedOverlay(true);
    sHudCamera->Render(nullptr);

    sLoadingAnims = ScDrawableMaterialList::Create(name);
    sLoadingAnims->Optimize(context);
    // Comes last: the next retrace may draw at once, and DrawPicture uses sLoadingAnims without a
    // test.
    VISetPostRetraceCallback(LoadingAnimCallback);
}

void GcGame::KillLoadingAnim() {
    if (!sLoadingScreenActive) return;
    sLoadingScreenActive = false;
    gDontShowGarbageHackCounter = kGarbageFramesAfterLoading;
    // The driver's callback must be back before the picture is released. In the other order, a
    // retrace in between would draw through a null pointer.
    VISetPostRetraceCallback(ScGraphicsDriver::RetraceCallback);
    sLoadingAnims = nullptr;
    SetBlendedOverlay(false);
}

void GcGame::SetLoadingAnimColor(StRGBABytes color) {
    // The result stays on the byte scale: 200 becomes 100 and 255 becomes 127.5. Alpha is dropped.
    const auto halved = [](std::uint8_t level) { return 0.5f * level; };
    sLoadingColor = {halved(color.red), halved(color.green), halved(color.blue)};
}
