#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/effects/emitters/GfEmitter.h"
#include "game/effects/emitters/GfEmitterAnchor.h"
#include "game/effects/emitters/GfParticleMath.h"

// A line of sprites through the point halfway between a light and the camera, which swings while they fade in and out.
// It is laid out in every frame, and never drawn. Its time counts from its creation, not from Flare.
class GcLensFlareEmitter final : public GcEmitter {
public:
    static constexpr std::int32_t kMaxSprites = 8;
    static constexpr GsEmitterKind kKind{.type = eParticleType{44}, .recordSize = 24, .reservation = kMaxSprites};

    struct Particle : ScParticle {
        std::int32_t spriteIndex = 0;
        float size = 0;
    };

    // There is a sprite for each name that is given. No texture is loaded.
    using Name = std::optional<std::string_view>;

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcLensFlareEmitter> Create(Name a, Name b, Name c, Name d, Name e, Name f, Name g, Name h);
    explicit GcLensFlareEmitter(std::int32_t spriteCount);

    // Both place the light.
    void SetPosition(GcCharacter* character, ScIdentifier bone, const ScVector& offset);
    void SetPositionAt(const ScPoint3d& position) { SetPosition(nullptr, ScIdentifier(0u), position); }

    void SetBehavior(StRGBABytes color, float minSize, float maxSize, float mainSize, float length, float startDegrees,
                     float endDegrees, float duration);
    void Flare();

    const ScPoint3d& GetPosition(const Particle& sprite) const { return mSpritePositions[sprite.spriteIndex]; }
    GsParticleColor GetColor() const { return mColor.WithAlpha(mAlpha); }

    void InitParticle(Particle& sprite) const { sprite.mLife = mDuration; }
    SeParticleFate UpdateParticle(Particle&) const {
        return mElapsed > mDuration ? SeParticleFate::kKill : SeParticleFate::kKeep;
    }

private:
    void Advance() override;
    void FaceCamera();
    ScPoint3d ComputeCenter();
    void ComputeSpritesLocations();
    float PickSize() const;

    GcEmitterAnchor mAnchor;
    ScVector mOffset;
    ScVector mUp = kYAxis;  // of the view
    ScVector mRight;

    GsParticleColor mColor = kWhiteParticleColor.WithAlpha(0);  // at its brightest
    float mAlpha = 1;                                           // of this frame
    float mMinSize = 0;
    float mMaxSize = 0;
    float mMainSize = 0;  // of the first sprite
    float mLength = 0;
    float mStartAngle = 0;  // radians
    float mEndAngle = 0;
    float mDuration = 0;

    std::int32_t mSpriteCount = 0;
    std::array<ScPoint3d, kMaxSprites> mSpritePositions{};
};
