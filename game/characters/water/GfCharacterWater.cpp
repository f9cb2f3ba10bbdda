/*
 * Draws the animated water surfaces that belong to a character, one for each row of a table.
 * Creating a surface lays out a grid of vertices and records its triangles once, in a display list
 * that holds only indices. Each draw then moves the heights with noise, works out the slopes from
 * them, and replays the list over the changed arrays. The slopes travel as vertex normals but
 * serve as texture coordinates for the second texture. Positions, slopes and texture coordinates
 * share one index, so the three arrays must keep the same length and order for as long as the list
 * is in use.
 */
#include "game/characters/water/GfCharacterWater.h"

#include <algorithm>

#include "engine/foundation/core/SfInterruptGuard.h"
#include "engine/render/drawables/SfDrawableTexture.h"
#include "engine/render/driver/SfDrawableContext.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/rendering/GfCharacterDrawing.h"
#include "game/characters/water/GfWaterNoise.h"
#include "game/characters/water/GfWaterSlk.h"

namespace {

// Recording and drawing both use this list, so the indices sent for a vertex match the attributes
// that are switched on. A new entry also needs its own array in SetUpVertices.
constexpr GXAttr kAttributes[] = {GXAttr::kPosition, GXAttr::kNormal, GXAttr::kTexCoord0};

// Sends the same index once for each attribute, as the arrays run in parallel. It goes out in 16
// bits, which limits how many vertices a grid may have.
void SendVertex(int index) {
    for (std::size_t i = 0; i < std::size(kAttributes); ++i) GXIndex16(static_cast<std::uint16_t>(index));
}

ScAutoRefPtr<ScDrawableTexture> LoadTexture(std::string_view name) {
    auto texture = ScDrawableTexture::Create(name);
    texture->Optimize(GrGetDrawContext());
    return texture;
}

}  // namespace

void GcCharacter::SetWaterSLK(std::string_view path) {
    // The old water goes first, so a path that yields no table leaves the character with none.
    ClearWaterSLK();
    const auto table = ScWaterSlk::GetSLKFile(path);
    if (!table) return;

    table->FitToArena(path);
    for (const ScWaterSlk::Row& row : table->GetRows()) {
        const auto textureA = LoadTexture(row.textureA);
        const auto textureB = LoadTexture(row.textureB);
        mWater.push_back(std::make_unique<GcCharacterWater>());
        mWater.back()->Create(row.surface, textureA, textureB);
    }
}

void GcCharacter::ClearWaterSLK() { mWater.clear(); }

void GcCharacterWater::Create(const ScWaterEntity& surface, ScAutoRefPtr<ScDrawableTexture> textureA,
                              ScAutoRefPtr<ScDrawableTexture> textureB) {
    // LayOutGrid appends to the arrays, so they must be empty before it runs.
    Destroy();
    mSurface = surface;
    mTextureA = std::move(textureA);
    mTextureB = std::move(textureB);
    mNoiseTime = 0;
    mScroll = {};
    mDrift = {};
    // An empty grid has to stop here, because RecordStrips divides by twice the number of columns.
    if (surface.columns == 0 || surface.rows == 0) return;
    LayOutGrid();
    RecordStrips();
}

void GcCharacterWater::Destroy() {
    mDisplayList = {};
    mPositions = {};
    mSlopes = {};
    mTexCoords = {};
}

void GcCharacterWater::Draw(float deltaTime) {
    // Must come before the arrays are handed over, so that this frame's heights and slopes are the
    // ones drawn.
    Animate(deltaTime);

    ScDrawableContext& context = GrGetDrawContext();
    context.SetSeeThrough(true);
    context.SetRenderMode(SeRenderMode::kLighting, false);
    // The recorded strips rely on this culling: without it the triangles that join one band to the
    // next would show.
    GXSetCullMode(GXCullMode::kFront);
    SetUpTextures();
    // The list has indices but no addresses or formats, so the arrays and descriptors must be in
    // place before it is called.
    SetUpVertices();
    GXCallDisplayList(mDisplayList);

    // The second texture stage and the culling are undone here, so that they do not carry over
    // into what is drawn next.
    context.SetSeeThrough(false);
    GXSetCullMode(GXCullMode::kNone);
    GXSetTevOrder(GXTevStage::k1, GXTexCoordID::k0, GXTexMap::kNone, GXChannel::k0);
    GXSetNumTevStages(1);
}

// The last column and the last row stop one step short of the width and the depth.
void GcCharacterWater::LayOutGrid() {
    // Held as floats for the divisions below. A width of 100 over 4 columns gives x offsets of 0,
    // 25, 50 and 75.
    const float columns = mSurface.columns;
    const float rows = mSurface.rows;

    ScPoint3d position = mSurface.origin;
    ScPoint2d texCoord;
    for (int row = 0; row < mSurface.rows; ++row) {
        position.x = mSurface.origin.x;
        texCoord.x = 0;
        for (int column = 0; column < mSurface.columns; ++column) {
            mPositions.push_back(position);
            mTexCoords.push_back(texCoord);
            position.x += mSurface.width / columns;
            texCoord.x += mSurface.repeats.x / columns;
        }
        position.z += mSurface.depth / rows;
        texCoord.y += mSurface.repeats.y / rows;
    }
    // Only the size matters here: Animate fills in the values before the first draw.
    mSlopes.resize(mPositions.size());
}

// A strip runs on from one band between two rows into the next. The triangles that join them face down, and are culled.
void GcCharacterWater::RecordStrips() {
    constexpr int kMaxStripVertices = 0xFFFF;
    const int columns = mSurface.columns;
    const int bands = mSurface.rows - 1;
    // A strip's vertex count is sent in 16 bits, and each band takes two vertices for each column.
    // With 10 columns that is 20 a band, so one strip holds up to 3276 bands.
    const int bandsPerStrip = kMaxStripVertices / (2 * columns);

    const ScInterruptGuard guard;  // the loading animation draws from an interrupt
    GXBeginDisplayList();
    for (int first = 0; first < bands; first += bandsPerStrip) {
        const int begin = first * columns;
        const int end = std::min(first + bandsPerStrip, bands) * columns;
        // With 4 columns and 3 rows there are 2 bands, so begin is 0, end is 8 and the strip has
        // 16 vertices. They run 0, 4, 1, 5, 2, 6, 3, 7, and then 4, 8 and so on for the second
        // band.
        GXBegin(GXPrimitive::kTriangleStrip, kVertexFormatNormal, static_cast<std::uint16_t>(2 * (end - begin)));
        for (int index = begin; index < end; ++index) {
            SendVertex(index);
            SendVertex(index + columns);
        }
        GXEnd();
    }
    mDisplayList = GXEndDisplayList();
}

void GcCharacterWater::Animate(float deltaTime) {
    constexpr float kNoiseRate = 1.5f;
    mNoiseTime += kNoiseRate * deltaTime;
    mScroll.x += mSurface.scrollSpeed.x * deltaTime;
    mScroll.y += mSurface.scrollSpeed.y * deltaTime;
    mDrift += mSurface.driftSpeed * deltaTime;

    for (ScPoint3d& position : mPositions) {
        // Only x and z of the place are used below, so the height left by the last frame does not
        // feed into the new one.
        const ScVector place = (position - mSurface.origin + mDrift) * mSurface.frequency;
        position.y = mSurface.origin.y + mSurface.amplitude * noise3({place.x, place.z, mNoiseTime});
    }
    // A second pass, because a slope depends on its neighbours' heights. In a single pass some of
    // those would still be from the last frame.
    auto slope = mSlopes.begin();
    for (int row = 0; row < mSurface.rows; ++row) {
        for (int column = 0; column < mSurface.columns; ++column) *slope++ = GetSlope(row, column);
    }
}

ScVector GcCharacterWater::GetSlope(int row, int column) const {
    constexpr float kFlatness = 1.5f;
    constexpr float kSlopeLength = 5;  // a slight tilt reaches far across the second texture

    // From one neighbour to the one opposite. At an edge of the grid the nearest vertex stands in. Every vertex of the
    // grid has its slope found in every frame, so the neighbours' rows and columns are found once.
    const int above = std::max(row - 1, 0);
    // With 4 rows, row 3 takes itself as the row below and row 2 as the one above.
    const int below = std::min(row + 1, mSurface.rows - 1);
    const int left = std::max(column - 1, 0);
    const int right = std::min(column + 1, mSurface.columns - 1);
    const auto at = [&](int j, int i) -> const ScPoint3d& { return mPositions[j * mSurface.columns + i]; };

    const ScVector east = at(row, right) - at(row, left);
    const ScVector south = at(below, column) - at(above, column);
    const float southEast = at(below, right).y - at(above, left).y;
    const float southWest = at(below, left).y - at(above, right).y;

    // The diagonals add to the straight differences. On a plane that rises by 1 with each column,
    // east.y and southEast are 2 and southWest is -2, so x is 2 + 2 + 2 = 6 and z is -2 + 0 + 2 =
    // 0. With vertices 10 apart, y is 1.5 * (20 + 20) = 60. A larger kFlatness makes y outweigh
    // the tilt.
    const ScVector normal =
        ScVector(east.y + southEast - southWest, kFlatness * (east.x + south.z), southWest + south.y + southEast)
            .Normalized();
    // Y and z change places, so the two sideways tilts come first. Flat water gives (0, 0, 5). The
    // length is not 1, so this is no normal for lighting, which Draw turns off.
    return ScVector(normal.x, normal.z, normal.y) * kSlopeLength;
}

void GcCharacterWater::SetUpTextures() const {
    using enum GXTevInput;
    GXSetNumTevStages(2);

    mTextureA->SetTexture();
    SrTranslateTexCoords(mScroll.x, mScroll.y);
    GXSetTevOrder(GXTevStage::k0, GXTexCoordID::k0, GXTexMap::k0, GXChannel::k0);
    GXSetTevOp(GXTevStage::k0, GXTevMode::kReplace);

    // The second texture is looked up by slope, not by the grid's coordinates, so it shifts as the
    // waves tilt.
    GXLoadTexObj(mTextureB->GetTexObj(), GXTexMap::k1);
    GXLoadTexMtx(kNormalToTexCoord, GXTexMtx::k1);
    GXSetTexCoordGen(GXTexCoordID::k1, GXTexGenSource::kNormal, GXTexMtx::k1);
    GXSetTevOrder(GXTevStage::k1, GXTexCoordID::k1, GXTexMap::k1, GXChannel::k0);
    // With these inputs the stage multiplies the second texture by the result of the first: 0.5
    // and 0.8 give 0.4. The alpha passes through from the first stage unchanged.
    GXSetTevColorIn(GXTevStage::k1, kZero, kTexture, kPrevious, kZero);
    GXSetTevAlphaIn(GXTevStage::k1, kZero, kZero, kZero, kPrevious);
}

void GcCharacterWater::SetUpVertices() const {
    ScGraphicsDriver::LoadModelMatrix(ScFastMatrix());
    // Cleared first, since an attribute left on by earlier drawing would expect data that the list
    // does not hold.
    GXClearVtxDesc();
    for (const GXAttr attribute : kAttributes) GXSetVtxDesc(attribute, GXAttrType::kIndex16);
    // The arrays are given again at each draw because Animate has just rewritten the positions and
    // slopes.
    GXSetArray(GXAttr::kPosition, std::span(mPositions), GXArrayUse::kChanging);
    GXSetArray(GXAttr::kNormal, std::span(mSlopes), GXArrayUse::kChanging);
    GXSetArray(GXAttr::kTexCoord0, std::span(mTexCoords), GXArrayUse::kChanging);
}
