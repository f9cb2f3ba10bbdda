#pragma once

#include <string_view>

#include "game/effects/emitters/GfEmitterScript.h"
#include "game/effects/emitters/GfParticleMath.h"

class ScDrawableTexture;

// What clouds and dust share: soft particles that come in clumps, spin and swirl. They are simulated, and never drawn.
class GcHazeEmitter : public GcEmitter {
public:
    void SetRotation(float degrees, float variationDegrees);
    void SetTurbulence(float strength, float frequency, float scale) { mTurbulence = {strength, frequency, scale}; }
    void SetMaxLife(float seconds) { mMaxLife = seconds; }
    void SetClumping(float chance, float clumping);
    void Stop() { mMaking = false; }

protected:
    explicit GcHazeEmitter(std::string_view texture);
    ~GcHazeEmitter() override;

    // The class, with "Create", "kill" and the setters above.
    template <class Kind>
    static ScOSIClass<Kind> HazeClass(std::string_view name) {
        return GrEmitterClass<Kind>(name)
            .template Function<&Kind::Create>("Create")
            .template Function<&Kind::SetRotation>("SetRotation")
            .template Function<&Kind::SetTurbulence>("SetTurbulence")
            .template Function<&Kind::SetMaxLife>("SetMaxLife")
            .template Function<&Kind::SetClumping>("SetClumping")
            .template Function<&OSIGcEmitterIgnore<bool>>("SetAdditive");
    }

    void Start(float rate, float duration);

    // While it is making: a particle for as long as what is left of the frame's share exceeds a fresh threshold.
    void EmitByChance(float (*drawThreshold)(ScIdentifier channel));

    // Whether the next particle keeps near the last one. Draws one random value.
    bool DrawClumped() const { return SrRandomUnit() < mClumpChance; }

    // Where the next particle goes along one axis, about -1 to 1. Draws one random value.
    float DrawPlace(float lastPlace, bool clumped) const;

    float mRotation = 0;  // radians, and radians per second
    float mRotationVariation = 0;
    GsTurbulence mTurbulence;
    float mMaxLife = 0;
    bool mMaking = false;
    float mTimeLeft = 0;

private:
    ScAutoRefPtr<ScDrawableTexture> mTexture;
    float mRate = 0;  // particles per second
    float mClumpChance = 0;
    float mClumping = 0;  // 1 is the very same place
};
