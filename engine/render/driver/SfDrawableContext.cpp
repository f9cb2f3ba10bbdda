/*
 * Keeps the render modes and passes changes on to the graphics processor. SetRenderMode is the way
 * in for all of them: it narrows the value, stores it, and calls the method whose settings depend
 * on it. Those methods build their whole hardware state from what is stored, so modes that work
 * together can be set in any order. Lighting is only marked dirty, for SetupLights to act on, and
 * a mode without a case is merely stored for others to read.
 */
#include "engine/render/driver/SfDrawableContext.h"

#include <iterator>
#include <utility>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/driver/SfGraphicsDriver.h"

using enum SeRenderMode;

namespace {

// By SeDepthCompare.
constexpr GXCompare kDepthFunctions[] = {
    GXCompare::kNever, GXCompare::kAlways,      GXCompare::kGreater,  GXCompare::kGreaterOrEqual,
    GXCompare::kLess,  GXCompare::kLessOrEqual, GXCompare::kNotEqual, GXCompare::kEqual,
};

// What a mode keeps of a value.
std::uint32_t Narrow(SeRenderMode mode, std::uint32_t value) {
    switch (mode) {
    case kDepthCompare: return value;
    // Cuts and does not clamp: 256 becomes 0.
    case kGlobalAlpha: return static_cast<std::uint8_t>(value);
    case kScissorLeft:
    case kScissorRight:
    case kScissorTop:
    case kScissorBottom: return static_cast<std::uint16_t>(value);
    // A switch is 0 or 1, so setting 2 after 1 counts as no change.
    default: return value != 0;
    }
}

constexpr std::size_t IndexOf(SeRenderMode mode) { return static_cast<std::size_t>(mode); }

}  // namespace

// Modes not named here start at 0. Nothing is sent to the graphics processor.
ScDrawableContext::ScDrawableContext() {
    mModes[IndexOf(kDepthWrite)] = true;
    mModes[IndexOf(kDepthCompare)] = static_cast<std::uint32_t>(SeDepthCompare::kLess);
    mModes[IndexOf(kGlobalAlpha)] = 255;
}

void ScDrawableContext::Init() {
    SetRenderMode(kDepthWrite, true);
    SetDepthCompare(SeDepthCompare::kLess);
    SetRenderMode(kBlend, false);
    SetRenderMode(kAdditive, false);
    UpdateFog();

    GXSetVtxColorFmt(kVertexFormatRGB, GXColorType::kRGB8);
    GXSetVtxColorFmt(kVertexFormatRGBA, GXColorType::kRGBA8);
    GXSetChanAlphaCtrl(GXChannel::k0, GXColorSource::kRegister);
    GXSetChanAlphaCtrl(GXChannel::k1, GXColorSource::kRegister);
    // Stage 1 takes colour channel 1 and no texture, and lies idle while there is one stage.
    GXSetTevOrder(GXTevStage::k1, GXTexCoordID::k0, GXTexMap::kNone, GXChannel::k1);
    GXSetNumTevStages(1);
    GXSetTevOp(GXTevStage::k0, GXTevMode::kReplace);
    GXSetTevOp(GXTevStage::k1, GXTevMode::kReplace);
    GXSetCullMode(GXCullMode::kNone);

    mNumLights = 0;
    mReflectionPass = false;
}

void ScDrawableContext::SetRenderMode(SeRenderMode mode, std::uint32_t value) {
    if (IndexOf(mode) >= kNumRenderModes) return;
    value = Narrow(mode, value);
    const bool changed = std::exchange(mModes[IndexOf(mode)], value) != value;

    switch (mode) {
    case kDepthCompare:
        // A value outside the table is stored, but the last valid function stays in force. This
        // must precede UpdateDepth, which sends the function.
        if (value < std::size(kDepthFunctions)) mDepthFunction = kDepthFunctions[value];
        [[fallthrough]];
    case kDepthWrite:
        if (changed) UpdateDepth();
        break;
    case kBlend:
        if (changed) UpdateBlend();
        break;
    case kAdditive:
    case kDestinationAlpha:
        // Without blending these two change nothing yet; UpdateBlend reads them when kBlend comes
        // on.
        if (changed && IsOn(kBlend)) UpdateBlend();
        break;
    case kLighting:
        if (changed) mLightsDirty = true;
        break;
    case kFog:
        if (changed) UpdateFog();
        break;
    case kScissorLeft:
    case kScissorRight:
    case kScissorTop:
    case kScissorBottom:
        if (IsOn(kScissor)) ResetScissor();
        break;
    // Runs for off as well, to give drawing the whole frame back.
    case kScissor: ResetScissor(); break;
    default: break;
    }
}

void ScDrawableContext::SetDepthCompare(SeDepthCompare compare) {
    SetRenderMode(kDepthCompare, static_cast<std::uint32_t>(compare));
}

std::uint32_t ScDrawableContext::GetRenderMode(SeRenderMode mode) const {
    return IndexOf(mode) < kNumRenderModes ? mModes[IndexOf(mode)] : 0;
}

void ScDrawableContext::SetSeeThrough(bool on) {
    SetRenderMode(SeRenderMode::kBlend, on);
    // What is see-through must not hide things drawn behind it later, so it leaves no depth.
    SetRenderMode(SeRenderMode::kDepthWrite, !on);
}

void ScDrawableContext::SetFogRange(float start, float end) {
    mFogStart = start;
    mFogEnd = end;
    UpdateFog();
}

void ScDrawableContext::SetFogColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    mFogColor = {red, green, blue};
    UpdateFog();
}

void ScDrawableContext::UpdateDepth() const {
    // kAlways lets everything pass, so the test is switched off instead.
    const bool compare = SeDepthCompare{GetRenderMode(kDepthCompare)} != SeDepthCompare::kAlways;
    GXSetZMode(compare, mDepthFunction, IsOn(kDepthWrite));
}

// Inside this method kDestinationAlpha is the blend factor, which hides the mode of that name, so
// the mode is written in full.
void ScDrawableContext::UpdateBlend() const {
    using enum GXBlendFactor;
    if (!IsOn(kBlend)) {
        GXSetBlendMode(GXBlendMode::kNone, kSourceAlpha, kInverseSourceAlpha);
    } else if (IsOn(SeRenderMode::kDestinationAlpha)) {
        // Weighs the new colour by the alpha already in the frame buffer, and takes precedence
        // over kAdditive.
        GXSetBlendMode(GXBlendMode::kBlend, GXBlendFactor::kDestinationAlpha, kInverseDestinationAlpha);
    } else {
        // A component of 200 with alpha 0.25 over 100 gives 50 + 75 = 125, or 50 + 100 = 150 when
        // additive.
        GXSetBlendMode(GXBlendMode::kBlend, kSourceAlpha, IsOn(kAdditive) ? kOne : kInverseSourceAlpha);
    }
}

void ScDrawableContext::UpdateFog() const {
    GXSetFog(IsOn(kFog) ? GXFogType::kLinear : GXFogType::kNone, mFogStart, mFogEnd, mFogColor);
}

void ScDrawableContext::ResetScissor() const {
    const int width = ScGraphicsDriver::mRenderMode.frameBufferWidth;
    const int height = ScGraphicsDriver::mRenderMode.embeddedHeight;
    if (!IsOn(kScissor)) return GXSetScissor(0, 0, width, height);

    const auto toPixels = [this](SeRenderMode edge, float virtualSize, int size) {
        // An edge at half the virtual size lands at half the frame buffer's.
        return SrToInt32(static_cast<float>(GetRenderMode(edge)) / virtualSize * static_cast<float>(size));
    };
    const int left = toPixels(kScissorLeft, kVirtualScreenWidth, width);
    const int right = toPixels(kScissorRight, kVirtualScreenWidth, width);
    const int top = toPixels(kScissorTop, kVirtualScreenHeight, height);
    const int bottom = toPixels(kScissorBottom, kVirtualScreenHeight, height);
    // The size is taken between converted edges, so areas that share a virtual edge meet on the
    // same pixel.
    GXSetScissor(left, top, right - left, bottom - top);
}
