/*
 * Builds one picture out of one or nine sprites and keeps them in step. The two factories decide
 * the form by filling either the screen tiles or the world tiles, and later calls tell the forms
 * apart by whether there are screen tiles. Size, centre and rotation are kept for the whole;
 * GetCell derives each tile's share from them, and the tiles are laid out anew when one of them
 * changes through the placing and turning calls. Looks such as transparency are passed straight on
 * to the tiles.
 */
#include "game/presentation/hud/GfBigSprite.h"

#include <utility>

#include "engine/foundation/files/SfDecodeFile.h"
#include "engine/render/scene/SfRenderNode.h"

SR_DEFINE_TYPE(GcBigSprite, ScRenderObject);

namespace {

constexpr std::size_t kPanelTilesAcross = 3;
constexpr float kInitialHudDepth = 1;  // for sorting only: the tiles start at depth 0

ScPoint2d ReadTileSize(ScByteReader& file) {
    constexpr std::size_t kUnreadHeader = 12;
    file.Skip(kUnreadHeader);
    return {.x = static_cast<float>(file.S16()), .y = static_cast<float>(file.S16())};
}

// Start and length of one of the three slices of a panel, along one axis.
std::pair<float, float> Slice(std::size_t index, float whole, float corner) {
    // With a whole of 100 and a corner of 16, the slices are 0 to 16, 16 to 84 and 84 to 100.
    const float middle = whole - 2 * corner;
    if (index == 1) return {corner, middle};
    return {index == 0 ? 0 : corner + middle, corner};
}

}  // namespace

GcBigSprite::GcBigSprite(std::string_view name, bool tiled, bool sized) : mTilesAcross(tiled ? kPanelTilesAcross : 1) {
    // If the file can't be read the corners get size 0, and the middle tile fills the whole. That
    // differs from an unset size, which makes GetCell use thirds.
    if (sized) mTileSize = SrDecodeFile(name, std::endian::big, ReadTileSize).value_or(kZeroPoint2d);
}

ScAutoRefPtr<GcBigSprite> GcBigSprite::Create(float width, float height, const ScPoint3d& center, std::string_view name,
                                              bool tiled, bool sized) {
    ScAutoRefPtr sprite(new GcBigSprite(name, tiled, sized));
    // GetCell works from mSize, so this must be set before the tiles are made.
    sprite->mSize = {width, height};
    for (std::size_t tile = 0; tile < sprite->GetTileCount(); ++tile) {
        const ScPoint2d size = sprite->GetCell(tile).size;
        sprite->mWorldTiles.push_back(SrNew<GcSprite>(size.x, size.y, center, name));
    }
    sprite->SetPosition(width, height, center);
    return sprite;
}

ScAutoRefPtr<GcBigSprite> GcBigSprite::LoadHudSprite(float x1, float y1, float x2, float y2, std::string_view name,
                                                     bool tiled, bool sized) {
    ScAutoRefPtr sprite(new GcBigSprite(name, tiled, sized));
    for (std::size_t tile = 0; tile < sprite->GetTileCount(); ++tile) {
        sprite->mHudTiles.push_back(SrNew<GcHudSprite>(x1, y1, x2, y2, name));
    }
    if (sized) sprite->SetLinear(false);
    sprite->mPosition.z = kInitialHudDepth;
    // This has to follow the loop, since it does nothing while there are no screen tiles. It gives
    // the tiles, all made at full size, their own cells, and it keeps the z set above.
    sprite->SetHudPosition(x1, y1, x2, y2);
    return sprite;
}

// A visitor must compile for both tile types, though one list is empty. Those that take ScSprite&
// use what the types share; those with auto& call each type's own setter.
template <class Visit>
void GcBigSprite::ForEachTile(Visit visit) const {
    for (const auto& tile : mHudTiles) visit(*tile);
    for (const auto& tile : mWorldTiles) visit(*tile);
}

bool GcBigSprite::Process(float time, float deltaTime, ScRenderNode* node) {
    bool done = true;
    ForEachTile([&](ScSprite& tile) {
        if (!tile.IsDue()) return;
        // The &= has no short cut, so a due tile is processed even after another has reported that
        // it isn't done.
        done &= tile.Process(time, deltaTime, node);
        if (done) tile.MarkDone();
    });
    return done;
}

// The last tile's priority stands for the whole; without tiles it is kDonePriority.
int GcBigSprite::Render(ScRenderNode* node) {
    int priority = ScRenderNode::kDonePriority;
    ForEachTile([&](ScSprite& tile) { priority = tile.Render(node); });
    return priority;
}

std::optional<StZOrderKey> GcBigSprite::GetZOrderKey() const {
    // On the screen it is sorted by its depth; a 3D element that it is compared with goes by its position even then.
    return StZOrderKey{.position = mPosition, .screenDepth = IsHudSprite() ? std::optional(mPosition.z) : std::nullopt};
}

void GcBigSprite::SetZDepth(float z) {
    mPosition.z = z;
    for (const auto& tile : mHudTiles) tile->SetZDepth(z);
}

void GcBigSprite::EnableTransparency(bool on) {
    ForEachTile([on](ScSprite& tile) { tile.mTransparent = on; });
}

void GcBigSprite::SetTransparency(std::uint32_t level) {
    ForEachTile([level](auto& tile) { tile.SetTransparency(level); });
}

void GcBigSprite::EnableAlphaChannel(bool on) {
    ForEachTile([on](auto& tile) { tile.EnableAlphaChannel(on); });
}

void GcBigSprite::SetLinear(bool on) {
    ForEachTile([on](auto& tile) { tile.SetLinear(on); });
}

void GcBigSprite::SetHudPosition(float x1, float y1, float x2, float y2) {
    if (!IsHudSprite()) return;
    mSize = {x2 - x1, y2 - y1};
    // The centre is kept, not the corner: from 100 to 300 gives 200. The depth stays as it was.
    mPosition = {x1 + mSize.x / 2, y1 + mSize.y / 2, mPosition.z};
    for (std::size_t tile = 0; tile < mHudTiles.size(); ++tile) {
        const auto [offset, size] = GetCell(tile);
        const ScPoint2d corner{x1 + offset.x, y1 + offset.y};
        mHudTiles[tile]->SetPosition(corner.x, corner.y, corner.x + size.x, corner.y + size.y);
    }
}

void GcBigSprite::SetPosition(float width, float height, const ScPoint3d& center) {
    if (IsHudSprite()) return;
    mSize = {width, height};
    mPosition = center;
    PlaceWorldTiles();
}

void GcBigSprite::FaceCamera(bool on) {
    for (const auto& tile : mWorldTiles) tile->FaceCamera(on);
}

// Replaces the rotation, whereas Turn adds to it: two calls of Roll(30) turn by 60 degrees.
void GcBigSprite::SetRotate(const ScVector& degrees) {
    mRotationMatrix = GrRotationByDegrees(degrees);
    PlaceWorldTiles();
}

void GcBigSprite::Turn(const ScVector& degrees) {
    mRotationMatrix.PreConcat(GrRotationByDegrees(degrees));
    PlaceWorldTiles();
}

GcBigSprite::Cell GcBigSprite::GetCell(std::size_t tile) const {
    if (mTilesAcross == 1) return {kZeroPoint2d, mSize};
    const ScPoint2d corner = mTileSize.value_or(ScPoint2d{mSize.x / kPanelTilesAcross, mSize.y / kPanelTilesAcross});
    // Tiles count row by row, so tile 5 is column 2, row 1: the middle of the right edge.
    const auto [x, width] = Slice(tile % mTilesAcross, mSize.x, corner.x);
    const auto [y, height] = Slice(tile / mTilesAcross, mSize.y, corner.y);
    return {{x, y}, {width, height}};
}

// In a 90 x 90 panel with corners of 30, tile 0 lies at (-30, 30) from the centre and tile 8 at
// (30, -30). Rotating these offsets turns the panel about its centre as one piece.
void GcBigSprite::PlaceWorldTiles() {
    for (std::size_t tile = 0; tile < mWorldTiles.size(); ++tile) {
        const auto [offset, size] = GetCell(tile);
        // In the world, y points up.
        ScVector fromCenter{offset.x + (size.x - mSize.x) / 2, (mSize.y - size.y) / 2 - offset.y, 0};
        SrVectorXMatrix(fromCenter, mRotationMatrix);
        mWorldTiles[tile]->SetMiddle(mPosition);
        mWorldTiles[tile]->SetPosition(size.x, size.y, mPosition + fromCenter);
    }
}
