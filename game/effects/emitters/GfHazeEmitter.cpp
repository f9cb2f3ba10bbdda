/*
 * Holds the settings that haze emitters share, and supplies their two random choices: how many
 * particles a frame brings, and where each goes. Start opens the flow that EmitByChance works
 * through.
 */
#include "game/effects/emitters/GfHazeEmitter.h"

#include "engine/foundation/math/SfAngle.h"
#include "engine/render/drawables/SfDrawableTexture.h"
#include "game/effects/emitters/GfDrawnEmitters.h"
#include "game/effects/emitters/GfEmitterTiming.h"

GcHazeEmitter::GcHazeEmitter(std::string_view texture) : mTexture(GrLoadParticleTexture(texture)) {}

GcHazeEmitter::~GcHazeEmitter() = default;

void GcHazeEmitter::SetRotation(float degrees, float variationDegrees) {
    mRotation = degrees * kDegreesToRadians;
    mRotationVariation = variationDegrees * kDegreesToRadians;
}

void GcHazeEmitter::SetClumping(float chance, float clumping) {
    mClumpChance = chance;
    mClumping = clumping;
}

void GcHazeEmitter::Start(float rate, float duration) {
    mRate = rate;
    mTimeLeft = duration;
    mMaking = true;
}

void GcHazeEmitter::EmitByChance(float (*drawThreshold)(ScIdentifier channel)) {
    if (!mMaking) return;
    float share = mDeltaTime * mRate;
    // With 0.25 left, a particle is born only if the threshold drawn is below 0.25. A share of 3
    // may give several, each taking 1 off. What remains is not carried into the next frame.
    for (std::int32_t births = 0; births < kMaxBirthsPerFrame && share > drawThreshold(kDefaultChannel); ++births) {
        AddParticle();
        share -= 1;
    }
}

float GcHazeEmitter::DrawPlace(float lastPlace, bool clumped) const {
    // Drawn before the choice, so that both cases use up one random value.
    const float drawn = SrRandomSigned();
    return clumped ? lastPlace + (1 - mClumping) * drawn : drawn;
}
