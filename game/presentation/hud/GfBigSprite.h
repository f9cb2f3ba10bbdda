#pragma once

#include <cstdint>
#include <string_view>

#include "engine/foundation/memory/SfAllocator.h"
#include "game/presentation/hud/GfHudSprite.h"
#include "game/presentation/hud/GfSprite.h"

// One picture as a single tile, or as a panel of 3 x 3 whose corners keep their size while the rest stretches. Every
// tile shows the whole picture. It lies on the screen or in the world, where its tiles are never drawn; what is meant
// for the other form does nothing.
class GcBigSprite final : public ScRenderObject {
public:
    SR_DECLARE_TYPE(GcBigSprite);

    GcBigSprite() = default;

    // With `sized`, the corners are as large as the file of that very name says; without, a third each way.
    static ScAutoRefPtr<GcBigSprite> Create(float width, float height, const ScPoint3d& center, std::string_view name,
                                            bool tiled, bool sized);
    static ScAutoRefPtr<GcBigSprite> LoadHudSprite(float x1, float y1, float x2, float y2, std::string_view name,
                                                   bool tiled, bool sized);

    bool Process(float time, float deltaTime, ScRenderNode* node) override;
    int Render(ScRenderNode* node) override;
    std::optional<StZOrderKey> GetZOrderKey() const override;

    bool IsHudSprite() const { return !mHudTiles.empty(); }
    const ScPoint3d& GetPosition() const { return mPosition; }

    void SetZDepth(float z);
    void EnableTransparency(bool on);
    void SetTransparency(std::uint32_t level);
    void EnableAlphaChannel(bool on);
    void SetLinear(bool on);

    // On the screen.
    void SetHudPosition(float x1, float y1, float x2, float y2);

    // In the world. Angles are degrees.
    void SetPosition(float width, float height, const ScPoint3d& center);
    void FaceCamera(bool on);
    void Roll(float degrees) { Turn({0, 0, degrees}); }
    void Pitch(float degrees) { Turn({degrees, 0, 0}); }
    void Yaw(float degrees) { Turn({0, degrees, 0}); }
    void SetRotate(const ScVector& degrees);

private:
    // From the top left corner of the whole.
    struct Cell {
        ScPoint2d offset;
        ScPoint2d size;
    };

    GcBigSprite(std::string_view name, bool tiled, bool sized);

    std::size_t GetTileCount() const { return mTilesAcross * mTilesAcross; }
    Cell GetCell(std::size_t tile) const;
    void Turn(const ScVector& degrees);
    void PlaceWorldTiles();

    template <class Visit>
    void ForEachTile(Visit visit) const;

    std::size_t mTilesAcross = 0;
    std::optional<ScPoint2d> mTileSize;  // of the corners, from the size file
    ScPoint3d mPosition;                 // of the centre
    ScPoint2d mSize;
    ScMatrix mRotationMatrix;

    // Row by row from the top. One of the two is empty.
    ScHeapVector<ScAutoRefPtr<GcHudSprite>> mHudTiles;
    ScHeapVector<ScAutoRefPtr<GcSprite>> mWorldTiles;
};
