/*
 * Loads a model's geometry, materials, skeleton and bounds under one name and draws it through
 * display lists. Draw advances the materials, then sets up the vertex arrays and lights once for
 * the whole model. DrawGroup then loads the bone matrices that a group needs, and binds a material
 * before it runs each of the group's lists. Models from Create are shared through a cache, and so
 * are their materials and animation.
 */
#include "engine/render/drawables/SfDrawableModel.h"

#include "engine/render/drawables/SfResourceCache.h"
#include "engine/render/driver/SfDrawableContext.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "platform/GX.h"

namespace {

// Brings a reflection toward the eye, in front of the surface that it lies on.
constexpr float kReflectionDepthOffset = 0.1f;

// The token that the graphics processor last reported tells which list it hung in.
constexpr std::uint16_t kFirstListSyncToken = 10;

ScResourceCache<ScDrawableModel> gModels;

template <class Element>
void IndexInto(GXAttr attribute, const ScHeapVector<Element>& array) {
    // An absent array leaves its attribute out of the vertex description, so the display lists
    // must carry indices for just the arrays that the model has.
    if (array.empty()) return;
    GXSetVtxDesc(attribute, GXAttrType::kIndex16);
    GXSetArray(attribute, std::span(array), GXArrayUse::kConstant);
}

// Slots are numbered within the group: bones 4 and 7 go to slots 0 and 1. With only five matrices,
// bone 7 is out of range and slot 1 gets the first matrix. There must be at least one matrix,
// which Draw checks.
void LoadPalette(const StStripGroup& group, const ScFastMatrix& view, std::span<const ScFastMatrix> bones) {
    int slot = 0;
    for (const std::uint16_t bone : group.bones) {
        GXLoadPosNrmMtx((view * bones[bone < bones.size() ? bone : 0]).m, slot++);
    }
}

// The whole model's normals are taken to be in the space of its first bone.
void MapTextureFromNormals(ScFastMatrix modelToView) {
    // Normals are directions, so the model's position must not shift the texture.
    modelToView.SetTranslation(kZeroVector);
    Mtx normalToTexCoord;
    PSMTXConcat(kNormalToTexCoord, modelToView.m, normalToTexCoord);
    GXLoadTexMtx(normalToTexCoord, GXTexMtx::k0);
    GXSetTexCoordGen(GXTexCoordID::k0, GXTexGenSource::kNormal, GXTexMtx::k0);
}

}  // namespace

ScAutoRefPtr<ScDrawableModel> ScDrawableModel::Create(std::string_view name) {
    return gModels.FindOrLoad(SrBaseName(name), [&] {
        const auto model = SrNewLoaded<ScDrawableModel>(name);
        // SrNewLoaded gives a model even when loading fails, so the flag is tested here to turn
        // that into null.
        return model->IsLoaded() ? model : nullptr;
    });
}

void ScDrawableModel::FlushCache() { gModels.Flush(); }

bool ScDrawableModel::Load(std::string_view name) {
    std::optional<StModelGeometry> geometry = SrLoadModelFile(name);
    // Only the geometry is required. Leaving here changes no member, so the model keeps its empty
    // material list.
    if (!geometry) return false;

    mGeometry = std::move(*geometry);
    mMaterials = ScDrawableMaterialList::Create(name);
    mHierarchy = ScModelHierarchy::Create(name);
    mBoundingInfo = SrLoadBoundsFile(name);
    // Asks the new list, so it must come after mMaterials is replaced.
    mHasTextureAlpha = mMaterials->HasTextureAlpha();
    mLoaded = true;
    return mLoaded;
}

void ScDrawableModel::Draw(ScDrawableContext& context, std::span<const ScFastMatrix> bones, float timeStep) {
    // The first matrix is the fallback for bones and the source of the reflection mapping, so
    // nothing can be drawn without one.
    if (bones.empty()) return;
    mMaterials->Update(context, timeStep);
    SetUpVertices();
    context.mVertexColor = HasVertexColors();
    context.mVertexAlpha = HasVertexAlpha();
    context.SetupLights();
    // Vertices without a matrix index of their own use the current matrix, which is slot 0, where
    // LoadPalette puts the group's first bone.
    if (bones.size() == 1) GXSetCurrentMtx(0);

    for (const StStripGroup& group : mGeometry.groups) DrawGroup(context, group, bones);

    // Undoes what the materials' SetTexture switches on in the reflection pass, so that the next
    // thing drawn does not inherit it.
    context.SetRenderMode(SeRenderMode::kAdditive, false);
    context.SetRenderMode(SeRenderMode::kBlend, false);
    context.SetRenderMode(SeRenderMode::kDepthWrite, true);
}

void ScDrawableModel::SetUpVertices() const {
    GXClearVtxDesc();
    // Each skinned vertex names its palette slot directly in the display list.
    if (mGeometry.skinned) GXSetVtxDesc(GXAttr::kMatrixIndex, GXAttrType::kDirect);
    IndexInto(GXAttr::kPosition, mGeometry.positions);
    IndexInto(GXAttr::kNormal, mGeometry.normals);
    IndexInto(GXAttr::kColor0, mGeometry.colors);
    IndexInto(GXAttr::kTexCoord0, mGeometry.texCoords);
}

void ScDrawableModel::DrawGroup(ScDrawableContext& context, const StStripGroup& group,
                                std::span<const ScFastMatrix> bones) const {
    const bool reflection = context.mReflectionPass;
    ScFastMatrix view = ScGraphicsDriver::mViewMatrix;
    if (reflection) view.Translate(0, 0, kReflectionDepthOffset);
    LoadPalette(group, view, bones);

    // Numbering restarts with each group: its third list always reports 12.
    std::uint16_t syncToken = kFirstListSyncToken;
    for (const StStripGroup::List& list : group.lists) {
        mMaterials->SetTexture(list.material, context);
        GXSetDrawSync(syncToken++);
        // Must follow the material's SetTexture, which sets the same texture coordinate generator
        // and would undo the mapping.
        if (reflection) MapTextureFromNormals(view * bones.front());
        GXCallDisplayList(list.commands);
    }
}
