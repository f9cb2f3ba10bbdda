#pragma once

#include <cstdint>

class ScParticleEmitter;

// Names a type group within its system. The game numbers its own types. A group of type kEndOfGroups ends a table of
// groups early.
enum class eParticleType : std::int32_t { kScripted = 25, kEndOfGroups = 55 };

// The head of every particle's record. Records are moved as plain bytes, and are never destroyed.
struct ScParticle {
    static constexpr float kImmortal = -1;
    static constexpr float kDead = 0;

    float mLife = kImmortal;  // seconds left
};

enum class SeParticleFate : std::uint8_t { kKeep, kKill };

// What the particles of one type do, and the list of the emitters that make them. Each hook works on the emitter's
// current particle. It may add particles, which moves records, and it may kill any emitter, even this one.
class ScParticleTypeGroup {
public:
    constexpr ScParticleTypeGroup(eParticleType type, std::int32_t particleSize)
        : mType(type), mParticleSize(particleSize) {}
    ScParticleTypeGroup(const ScParticleTypeGroup&) = delete;
    ScParticleTypeGroup& operator=(const ScParticleTypeGroup&) = delete;
    virtual ~ScParticleTypeGroup() = default;

    // A new record is immortal, and otherwise holds whatever lay in its place.
    virtual void init(ScParticleEmitter&) {}
    // Once in a frame, before the particle ages.
    virtual SeParticleFate update(ScParticleEmitter&) { return SeParticleFate::kKeep; }
    virtual void draw(ScParticleEmitter&) {}
    // Once, just before the record goes.
    virtual void die(ScParticleEmitter&) {}

    const eParticleType mType;
    const std::int32_t mParticleSize;  // bytes

private:
    friend class ScParticleSystem;

    ScParticleEmitter* mEmitters = nullptr;  // oldest first
};
