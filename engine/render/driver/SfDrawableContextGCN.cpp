#include "engine/render/driver/SfDrawableContextGCN.h"

#include <algorithm>
#include <cmath>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/render/drawables/SfDrawableTexture.h"
#include "engine/render/drawables/SfResourceCache.h"
#include "engine/render/driver/SfGraphicsDriver.h"

using enum GXTevInput;

// At most one is set; neither, if the model failed to load.
struct ScDrawableContextGCN::StModelBatch {
    ScDrawable* GetDrawable() const { return model ? static_cast<ScDrawable*>(model.Get()) : texture.Get(); }

    ScAutoRefPtr<ScDrawableTexture> texture{};
    ScAutoRefPtr<ScDrawableModel> model{};
};

namespace {

constexpr std::string_view kModelExtension = ".mdl";
constexpr float kFullIntensity = 255;

// The transpose of the 3×3 part, without translation.
ScFastMatrix UndoRotation(const ScFastMatrix& matrix) {
    ScFastMatrix inverse;
    for (int row = 0; row < ScFastMatrix::kNumRows; ++row) {
        inverse.SetColumn(row, {matrix[row][0], matrix[row][1], matrix[row][2]});
    }
    return inverse;
}

// The camera's turn undone, then the sprite's own turn and its size, with the products written out: a full arena of
// sprites runs through here in every frame.
ScFastMatrix SpriteMatrix(const ScFastVector& position, float size, float angle) {
    ScFastMatrix matrix = UndoRotation(ScGraphicsDriver::mViewMatrix);
    const ScFastVector right = matrix.GetColumn(0);
    const ScFastVector up = matrix.GetColumn(1);
    const float cosine = std::cos(angle) * size;
    const float sine = std::sin(angle) * size;
    matrix.SetColumn(0, right * cosine + up * sine);
    matrix.SetColumn(1, up * cosine - right * sine);
    matrix.SetTranslation(position);
    return matrix;
}

// Too bright a tint is dimmed as a whole before it is clamped, which keeps some of its hue.
GXSignedColor ToRegisterColor(const StModelTint& tint) {
    const float excess = std::max(2 * std::max({tint.red, tint.green, tint.blue}) - kFullIntensity, 0.0f);
    const auto toComponent = [excess](float value) {
        return SrSaturate<std::int16_t>(std::clamp(2 * value - excess / 2, -kFullIntensity, kFullIntensity));
    };
    return {toComponent(tint.red), toComponent(tint.green), toComponent(tint.blue),
            SrSaturate<std::int16_t>(std::min(2 * tint.alpha, kFullIntensity))};
}

// Stage 0 adds the tint to the vertex colour, and stage 1 multiplies the texture by that.
void SetupTintStages(const StModelTint& tint, bool vertexColor, bool vertexAlpha) {
    GXSetTevSignedColor(ToRegisterColor(tint));
    GXSetNumTevStages(2);
    for (const GXTevStage stage : {GXTevStage::k0, GXTevStage::k1}) {
        GXSetTevOrder(stage, GXTexCoordID::k0, GXTexMap::k0, GXChannel::k0);
    }
    GXSetTevColorIn(GXTevStage::k0, vertexColor ? kRasterized : kZero, kZero, kZero, kRegister1);
    GXSetTevAlphaIn(GXTevStage::k0, vertexAlpha ? kRasterized : kZero, kZero, kZero, kRegister1);
    GXSetTevOp(GXTevStage::k1, GXTevMode::kModulate);
    GXSetChanCtrl(GXChannel::k0, GXColorSource::kVertex);
    GXSetChanAlphaCtrl(GXChannel::k0, GXColorSource::kVertex);
}

}  // namespace

ScDrawableContextGCN::ScDrawableContextGCN() = default;

ScDrawableContextGCN::~ScDrawableContextGCN() = default;

void ScDrawableContextGCN::StartSpriteBatch(ScDrawableTexture& texture) {
    mHasSpriteTexture = texture.IsLoaded();
    texture.SetTexture();
    ScDrawableTexture::SetUpQuad();
}

void ScDrawableContextGCN::AddSprite(const ScFastVector& position, float size, float angle, const ScRGBAFloats& color) {
    if (!mHasSpriteTexture) return;
    ScGraphicsDriver::LoadModelMatrix(SpriteMatrix(position, size, angle));

    // Stops at 0 and 255: a glow's alpha ends its fade-in a step past 1, and must not wrap round to nearly nothing.
    const auto toByte = [](float component) { return SrSaturate<std::uint8_t>(component * kFullIntensity); };
    GXSetTevColor({toByte(color.red), toByte(color.green), toByte(color.blue), toByte(color.alpha)});
    GXSetTevColorIn(GXTevStage::k0, kZero, kRegister1, kTexture, kZero);
    GXSetTevAlphaIn(GXTevStage::k0, kZero, kRegister1, kTexture, kZero);
    ScDrawableTexture::DrawQuad();
}

SeModelBatchHandle ScDrawableContextGCN::InitModelBatch(std::string_view model, std::string_view texture) {
    if (model.empty()) {
        if (!texture.empty() && !mMultiDrawModelMap.contains(texture)) {
            AddBatch(texture, {.texture = ScDrawableTexture::Create(texture)});
        }
        return FindHandle(texture);
    }

    const std::string_view fileName = SrBaseName(model);
    const std::string_view key = fileName.substr(0, fileName.find(kModelExtension));
    if (!mMultiDrawModelMap.contains(key)) LoadModelBatchModel(model);
    return FindHandle(key);
}

void ScDrawableContextGCN::LoadModelBatchModel(std::string_view model) {
    if (model.empty() || mMultiDrawModelMap.contains(model)) return;
    const std::string_view fileName = SrBaseName(model);
    if (model.ends_with(kModelExtension)) model.remove_suffix(kModelExtension.size());
    AddBatch(fileName.substr(0, fileName.rfind('.')), {.model = ScDrawableModel::Create(model)});
}

void ScDrawableContextGCN::FreeAllModelBatchModels() {
    mFirstHandle += static_cast<std::uint32_t>(mBatches.size());
    mBatches.clear();
    mMultiDrawModelMap.clear();
}

void ScDrawableContextGCN::AddModel(const StModelPlacement& placement, const StModelTint& tint) {
    const ScFastMatrix rotation = ScFastMatrix::RotationXYZ(placement.rotation);
    ScFastMatrix matrix = ScFastMatrix::Scaling(placement.scale);
    if (mBillboardModels) matrix = UndoRotation(rotation) * ScGraphicsDriver::mInverseViewMatrix * matrix;
    matrix = ScFastMatrix::RotationXYZ(placement.localRotation) * matrix;
    matrix.Translate(placement.localOffset);
    matrix = rotation * matrix;
    matrix.Translate(placement.position);
    AddModel(matrix, tint);
}

void ScDrawableContextGCN::AddModel(const ScFastMatrix& matrix, const StModelTint& tint) {
    const StModelBatch* const batch = FindBatch(mCurrentBatch);
    if (!batch) return;
    const ScAutoRefPtr<ScDrawableModel>& model = batch->model;
    SetupTintStages(tint, model && model->HasVertexColors(), model && model->HasVertexAlpha());
    SetRenderMode(SeRenderMode::kLighting, false);

    // A model resets these when it has drawn, but the next instance needs them too.
    ScRenderModeScope modes(*this);
    modes.Keep(SeRenderMode::kDepthWrite);
    modes.Keep(SeRenderMode::kBlend);
    modes.Keep(SeRenderMode::kAdditive);

    mLightsDirty = false;  // so that the model's SetupLights leaves the stages alone
    if (ScDrawable* const drawable = batch->GetDrawable()) drawable->Draw(*this, matrix);
    mLightsDirty = true;

    GXSetNumTevStages(1);
    GXSetTevOp(GXTevStage::k0, GXTevMode::kReplace);
}

SeModelBatchHandle ScDrawableContextGCN::FindHandle(std::string_view key) const {
    const auto found = mMultiDrawModelMap.find(key);
    return found == mMultiDrawModelMap.end() ? SeModelBatchHandle::kNone : found->second;
}

// A batch that already has the key stays.
void ScDrawableContextGCN::AddBatch(std::string_view key, const StModelBatch& batch) {
    if (ScDrawable* const drawable = batch.GetDrawable()) drawable->Optimize(*this);
    const SeModelBatchHandle handle{mFirstHandle + static_cast<std::uint32_t>(mBatches.size())};
    if (mMultiDrawModelMap.emplace(key, handle).second) mBatches.push_back(batch);
}

const ScDrawableContextGCN::StModelBatch* ScDrawableContextGCN::FindBatch(SeModelBatchHandle handle) const {
    // An older handle wraps round to a huge index.
    const std::uint32_t index = static_cast<std::uint32_t>(handle) - mFirstHandle;
    return index < mBatches.size() ? &mBatches[index] : nullptr;
}
