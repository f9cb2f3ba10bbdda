// The script class "GcProjectile". Most of its functions read, set or aim one of the projectile's channels.
#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/math/SfAngle.h"
#include "engine/script/SfOSIClass.h"
#include "game/characters/GfCharacter.h"
#include "game/effects/emitters/GfCGlowEmitter.h"
#include "game/effects/emitters/GfFireEmitter.h"
#include "game/effects/emitters/GfSparkleEmitter.h"
#include "game/effects/projectiles/GfProjectile.h"
#include "game/effects/trails/GfMotionBlur.h"

namespace {

using Projectile = GcProjectile;

// How a channel's script values become the projectile's, and back.
struct StScriptUnit {
    // A value from a script is multiplied by this before it is stored.
    float toProjectile = 1;
    // A stored value is multiplied by this before a script gets it. It has to be the inverse of
    // the other factor, or a script that reads a channel and writes it back would change it.
    float toScript = 1;
};
constexpr StScriptUnit kAsIs;
// For the rotation channels and their velocities. A script's 90 is stored as about 1.5708 radians,
// and 1.5708 times 180 / pi reads back as 90.
constexpr StScriptUnit kDegrees{.toProjectile = kDegreesToRadians, .toScript = 180 / kPi};

// The channel is a pointer to a member, given as a template argument, so each instance is an
// ordinary function that can be registered by its address. Rotations are wrapped in the
// projectile's frame, so one may read back as an equal angle and not as the number that was set.
template <auto kChannel, StScriptUnit kUnit = kAsIs>
ScVector OSIGcProjectileGetCurrent(const Projectile& projectile) {
    // Reads the value as it stands now, which may be part of the way to a destination.
    return (projectile.*kChannel).value * kUnit.toScript;
}

// Multiplies by the unit first, so the channel holds only the projectile's own units. The default
// unit of 1 leaves lengths, scales and turbulence as the script gave them.
template <auto kChannel, StScriptUnit kUnit = kAsIs>
void OSIGcProjectileSetCurrent(Projectile& projectile, ScVector value) {
    (projectile.*kChannel).SetCurrent(value * kUnit.toProjectile);
}

// The counterpart of the current form, with the same conversion, so that a channel's value and its
// destination are in the same unit.
template <auto kChannel, StScriptUnit kUnit = kAsIs>
void OSIGcProjectileSetDestination(Projectile& projectile, ScVector value) {
    // This goes through the projectile and not straight to the channel. The rate towards a
    // destination belongs to the projectile, which marks it stale in each frame that it lives
    // through.
    projectile.SetDestination(projectile.*kChannel, value * kUnit.toProjectile);
}

// The new projectile goes back to the script in a counted reference. The three emitters come last
// because a script may leave them out, and the frame tests each one for null before it moves it.
ScAutoRefPtr<Projectile> OSIGcProjectileCreate(float lifetime, SeModelBatchHandle modelBatch, GeProjectileFlags flags,
                                               GcFireEmitter* fire, GcSparkleEmitter* sparkle, GcCGlowEmitter* glow) {
    return SrNew<Projectile>(lifetime, modelBatch, flags, fire, sparkle, glow);
}

// Batches stay for the whole run.
void OSIGcProjectileCleanupProjectileObject(SeModelBatchHandle) {}

// Takes effect only while the projectile has the flag for testing collisions. The countdown runs
// without the flag too.
void OSIGcProjectileSetCurrentCollisionInformation(Projectile& projectile, float radius, float interval) {
    projectile.mCollisionRadius = radius;
    // The countdown starts at a full interval, so the first test waits that long, and calling this
    // again restarts the wait. With an interval of 0.1 and frames of 0.04, the countdown goes
    // 0.06, 0.02, -0.02: the third frame tests, and adding the interval leaves 0.08. An interval
    // of 0 tests in every frame that has a positive length.
    projectile.mCollisionInterval = projectile.mCollisionCountdown = interval;
}

// Points that coincide give no direction, and so no velocity.
ScVector Aim(const ScPoint3d& from, const ScPoint3d& to, float speed) {
    // The line is scaled to the speed in one step. From (0, 0, 0) to (3, 0, 4) the length is 5, so
    // a speed of 10 doubles the line to (6, 0, 8), whose length is 10. A negative speed points the
    // other way.
    const ScVector line = to - from;
    const float length = line.Length();
    return length > 0 ? line * (speed / length) : kZeroVector;
}

// The two positions are read once, at the call. The velocity doesn't follow the characters
// afterwards; steering towards a moving target is the work of the projectile's own homing.
void OSIGcProjectileSetCurrentPostTranslationVelocity2P(Projectile& projectile, GcCharacter& from, GcCharacter& to,
                                                        float speed) {
    projectile.mPostTranslationVelocity.SetCurrent(Aim(from.GetPosition(), to.GetPosition(), speed));
}

// The same aim for places that belong to no character. The points serve only to give a direction:
// the projectile isn't moved to the first one.
void OSIGcProjectileSetCurrentPostTranslationVelocity2Points(Projectile& projectile, ScVector from, ScVector to,
                                                             float speed) {
    projectile.mPostTranslationVelocity.SetCurrent(Aim(from, to, speed));
}

// Unlike its current form, this one aims from the second character to the first.
void OSIGcProjectileSetDestinationPostTranslationVelocity2P(Projectile& projectile, GcCharacter& to, GcCharacter& from,
                                                            float speed) {
    // The swap is in the parameter list alone, where the script's first character arrives as the
    // one to aim at. This call therefore looks just like that of the current form. Putting the
    // parameters in the usual order would turn round the aim of every script that calls it.
    projectile.SetDestination(projectile.mPostTranslationVelocity, Aim(from.GetPosition(), to.GetPosition(), speed));
}

// Here the first point is the start, as in the current form; only the version for characters is
// the other way round.
void OSIGcProjectileSetDestinationPostTranslationVelocity2Points(Projectile& projectile, ScVector from, ScVector to,
                                                                 float speed) {
    projectile.SetDestination(projectile.mPostTranslationVelocity, Aim(from, to, speed));
}

// The alpha that scripts read back is always 0.
StRGBABytes OSIGcProjectileGetCurrentColor(const Projectile& projectile) {
    // A channel can be as low as -128, which a byte can't hold, so a colour darker than black
    // doesn't read back as the number that was set. Fractions are lost as well.
    const ScVector& color = projectile.mColor.value;
    return {SrWrap<std::uint8_t>(color.x), SrWrap<std::uint8_t>(color.y), SrWrap<std::uint8_t>(color.z), 0};
}

// Colour and alpha are separate channels, so both have to be set. The scale is that of bytes, with
// 255 as full, and the projectile's frame limits each value to the range from -128 to 255.
void OSIGcProjectileSetCurrentColorFloats(Projectile& projectile, float red, float green, float blue, float alpha) {
    projectile.mColor.SetCurrent({red, green, blue});
    projectile.mAlpha.SetCurrent(alpha);
}

// Bytes widen to floats without scaling. They can't be negative, so a script that wants to darken
// a model below black needs the form with floats.
void OSIGcProjectileSetCurrentColor(Projectile& projectile, StRGBABytes color) {
    OSIGcProjectileSetCurrentColorFloats(projectile, color.red, color.green, color.blue, color.alpha);
}

// The destination isn't limited here. The frame limits the current values after they have
// advanced, so a destination beyond the range holds the colour at its edge.
void OSIGcProjectileSetDestinationColorFloats(Projectile& projectile, float red, float green, float blue, float alpha) {
    projectile.SetDestination(projectile.mColor, ScVector(red, green, blue));
    projectile.SetDestination(projectile.mAlpha, alpha);
}

// The alpha byte is used here, although reading the colour gives 0 for it. Passing a colour that
// was read back would therefore send the alpha to 0.
void OSIGcProjectileSetDestinationColor(Projectile& projectile, StRGBABytes color) {
    OSIGcProjectileSetDestinationColorFloats(projectile, color.red, color.green, color.blue, color.alpha);
}

// Only a switch: it makes no ribbon. While it is off, the blur channels don't advance and the
// ribbon gets no samples, so it keeps those that it has.
void OSIGcProjectileEnableMotionBlur(Projectile& projectile, bool enabled) { projectile.mMotionBlurEnabled = enabled; }

// Does nothing if there is no ribbon yet, and the wish isn't remembered, so the ribbon has to be
// created first. The flag also decides who trims: drawing does it for a visible ribbon, the
// projectile's frame for a hidden one.
void OSIGcProjectileSetMotionBlurVisible(Projectile& projectile, bool visible) {
    if (GcMotionBlur* ribbon = projectile.GetMotionBlur()) ribbon->mVisible = visible;
}

// The edges are in the projectile's own space, since each frame puts them through its transform
// before sampling.
void OSIGcProjectileSetCurrentMotionBlur(Projectile& projectile, float duration, ScVector edge1, ScVector edge2) {
    // The duration goes to the channel because the frame copies the channel into the ribbon. A
    // value written straight to the ribbon would be lost at the next sample.
    projectile.mBlurDuration.SetCurrent(duration);
    projectile.mBlurPoint1.SetCurrent(edge1);
    projectile.mBlurPoint2.SetCurrent(edge2);
}

// These three channels advance only while motion blur is enabled, so with it off they stay where
// they are.
void OSIGcProjectileSetDestinationMotionBlur(Projectile& projectile, float duration, ScVector edge1, ScVector edge2) {
    projectile.SetDestination(projectile.mBlurDuration, duration);
    projectile.SetDestination(projectile.mBlurPoint1, edge1);
    projectile.SetDestination(projectile.mBlurPoint2, edge2);
}

using P = Projectile;

// Each vector is published under three names, one for each component, in the order x, y, z. For
// turbulence these are strength, scale and frequency. Only the four rotation channels take
// degrees, and the same four have to do so in both lists of setters.
void AddCurrentGetters(ScOSIClass<P>& projectile) {
    // clang-format off
    projectile
        .Components<&OSIGcProjectileGetCurrent<&P::mPreRotation, kDegrees>>(
            "GetCurrentPreRotationX", "GetCurrentPreRotationY", "GetCurrentPreRotationZ")
        .Components<&OSIGcProjectileGetCurrent<&P::mPostRotation, kDegrees>>(
            "GetCurrentPostRotationX", "GetCurrentPostRotationY", "GetCurrentPostRotationZ")
        .Components<&OSIGcProjectileGetCurrent<&P::mPreTranslation>>(
            "GetCurrentPreTranslationX", "GetCurrentPreTranslationY", "GetCurrentPreTranslationZ")
        .Components<&OSIGcProjectileGetCurrent<&P::mPostTranslation>>(
            "GetCurrentPostTranslationX", "GetCurrentPostTranslationY", "GetCurrentPostTranslationZ")
        .Components<&OSIGcProjectileGetCurrent<&P::mPreRotationVelocity, kDegrees>>(
            "GetCurrentPreRotationVelocityX", "GetCurrentPreRotationVelocityY", "GetCurrentPreRotationVelocityZ")
        .Components<&OSIGcProjectileGetCurrent<&P::mPostRotationVelocity, kDegrees>>(
            "GetCurrentPostRotationVelocityX", "GetCurrentPostRotationVelocityY", "GetCurrentPostRotationVelocityZ")
        .Components<&OSIGcProjectileGetCurrent<&P::mPreTranslationVelocity>>(
            "GetCurrentPreTranslationVelocityX", "GetCurrentPreTranslationVelocityY",
            "GetCurrentPreTranslationVelocityZ")
        .Components<&OSIGcProjectileGetCurrent<&P::mPostTranslationVelocity>>(
            "GetCurrentPostTranslationVelocityX", "GetCurrentPostTranslationVelocityY",
            "GetCurrentPostTranslationVelocityZ")
        .Components<&OSIGcProjectileGetCurrent<&P::mScale>>(
            "GetCurrentScaleX", "GetCurrentScaleY", "GetCurrentScaleZ")
        .Components<&OSIGcProjectileGetCurrent<&P::mTurbulence>>(
            "GetCurrentTurbulenceStrength", "GetCurrentTurbulenceScale", "GetCurrentTurbulenceFrequency")
        .Components<&P::GetWorldPosition>("GetCurrentWorldX", "GetCurrentWorldY", "GetCurrentWorldZ")
        .Function<&OSIGcProjectileGetCurrentColor>("GetCurrentColor");
    // clang-format on
}

// The unit must match that of the getter. Without it a script's 90 would be stored as 90 radians.
// The post-translation uses a method of the projectile here and not the shared template.
void AddCurrentSetters(ScOSIClass<P>& projectile) {
    // clang-format off
    projectile
        .Function<&OSIGcProjectileSetCurrent<&P::mPreRotation, kDegrees>>("SetCurrentPreRotation")
        .Function<&OSIGcProjectileSetCurrent<&P::mPostRotation, kDegrees>>("SetCurrentPostRotation")
        .Function<&OSIGcProjectileSetCurrent<&P::mPreRotationVelocity, kDegrees>>("SetCurrentPreRotationVelocity")
        .Function<&OSIGcProjectileSetCurrent<&P::mPostRotationVelocity, kDegrees>>("SetCurrentPostRotationVelocity")
        .Function<&OSIGcProjectileSetCurrent<&P::mPreTranslation>>("SetCurrentPreTranslation")
        .Function<&P::SetCurrentPostTranslation>("SetCurrentPostTranslation")
        .Function<&OSIGcProjectileSetCurrent<&P::mPreTranslationVelocity>>("SetCurrentPreTranslationVelocity")
        .Function<&OSIGcProjectileSetCurrent<&P::mPostTranslationVelocity>>("SetCurrentPostTranslationVelocity")
        .Function<&OSIGcProjectileSetCurrentPostTranslationVelocity2P>("SetCurrentPostTranslationVelocity2P")
        .Function<&OSIGcProjectileSetCurrentPostTranslationVelocity2Points>(
            "SetCurrentPostTranslationVelocity2Points")
        .Function<&OSIGcProjectileSetCurrentColor>("SetCurrentColor")
        .Function<&OSIGcProjectileSetCurrentColorFloats>("SetCurrentColorFloats")
        .Function<&OSIGcProjectileSetCurrent<&P::mScale>>("SetCurrentScale")
        .Function<&OSIGcProjectileSetCurrent<&P::mTurbulence>>("SetCurrentTurbulence")
        .Function<&OSIGcProjectileSetCurrent<&P::mFireOffset1>>("SetCurrentFireOffset1")
        .Function<&OSIGcProjectileSetCurrent<&P::mFireOffset2>>("SetCurrentFireOffset2")
        .Function<&OSIGcProjectileSetCurrentMotionBlur>("SetCurrentMotionBlur");
    // clang-format on
}

// The same channels as the current setters, but the post-translation goes through the shared
// template here.
void AddDestinationSetters(ScOSIClass<P>& projectile) {
    // clang-format off
    projectile
        .Function<&OSIGcProjectileSetDestination<&P::mPreRotation, kDegrees>>("SetDestinationPreRotation")
        .Function<&OSIGcProjectileSetDestination<&P::mPostRotation, kDegrees>>("SetDestinationPostRotation")
        .Function<&OSIGcProjectileSetDestination<&P::mPreRotationVelocity, kDegrees>>(
            "SetDestinationPreRotationVelocity")
        .Function<&OSIGcProjectileSetDestination<&P::mPostRotationVelocity, kDegrees>>(
            "SetDestinationPostRotationVelocity")
        .Function<&OSIGcProjectileSetDestination<&P::mPreTranslation>>("SetDestinationPreTranslation")
        .Function<&OSIGcProjectileSetDestination<&P::mPostTranslation>>("SetDestinationPostTranslation")
        .Function<&OSIGcProjectileSetDestination<&P::mPreTranslationVelocity>>("SetDestinationPreTranslationVelocity")
        .Function<&OSIGcProjectileSetDestination<&P::mPostTranslationVelocity>>(
            "SetDestinationPostTranslationVelocity")
        .Function<&OSIGcProjectileSetDestinationPostTranslationVelocity2P>("SetDestinationPostTranslationVelocity2P")
        .Function<&OSIGcProjectileSetDestinationPostTranslationVelocity2Points>(
            "SetDestinationPostTranslationVelocity2Points")
        .Function<&OSIGcProjectileSetDestinationColor>("SetDestinationColor")
        .Function<&OSIGcProjectileSetDestinationColorFloats>("SetDestinationColorFloats")
        .Function<&OSIGcProjectileSetDestination<&P::mScale>>("SetDestinationScale")
        .Function<&OSIGcProjectileSetDestination<&P::mTurbulence>>("SetDestinationTurbulence")
        .Function<&OSIGcProjectileSetDestination<&P::mFireOffset1>>("SetDestinationFireOffset1")
        .Function<&OSIGcProjectileSetDestination<&P::mFireOffset2>>("SetDestinationFireOffset2")
        .Function<&OSIGcProjectileSetDestinationMotionBlur>("SetDestinationMotionBlur");
    // clang-format on
}

}  // namespace

// One class object collects all the functions, and the helpers add to it by reference. The strings
// are what scripts call, so renaming one breaks its callers even though the code still compiles.
void GcProjectile::RegisterScriptClass() {
    // Counts the last parameters of the create function: fire, sparkle and glow. It must change if
    // optional ones are added or removed there.
    constexpr std::size_t kEmittersAreOptional = 3;

    // clang-format off
    ScOSIClass<P> projectile("GcProjectile");
    // The projectile sends this property with its expiry and hit events, so a script's handler
    // gets back what the script stored in it.
    projectile
        .Property<&P::mVar>("mVar")
        .Function<&OSIGcProjectileCreate>("Create", kEmittersAreOptional)
        .Function<&P::SetFireEmitter>("SetFireEmitter")
        .Function<&P::SetSparkleEmitter>("SetSparkleEmitter")
        .Function<&P::SetGlowEmitter>("SetGlowEmitter")
        .Function<&P::InitProjectileObject>("InitProjectileObject")
        .Function<&OSIGcProjectileCleanupProjectileObject>("CleanupProjectileObject")
        .Function<&P::Kill>("Kill")
        .Function<&P::AttachLight>("AttachLight")
        .Function<&P::SetFlags>("SetFlags")
        .Function<&P::SetTimeToDestinationState>("SetTimeToDestinationState")
        .Function<&P::SetDestinationTarget>("SetDestinationTarget")
        .Function<&P::CreateMotionBlur>("CreateMotionBlur")
        .Function<&P::SetSameScaleFactor>("SetSameScaleFactor")
        .Function<&OSIGcProjectileSetCurrentCollisionInformation>("SetCurrentCollisionInformation");
    // clang-format on
    AddCurrentGetters(projectile);
    AddCurrentSetters(projectile);
    AddDestinationSetters(projectile);
    // clang-format off
    projectile
        .Function<&OSIGcProjectileEnableMotionBlur>("EnableMotionBlur")
        .Function<&OSIGcProjectileSetMotionBlurVisible>("SetMotionBlurVisible");
    // clang-format on
}
