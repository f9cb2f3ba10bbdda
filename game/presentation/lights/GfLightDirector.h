#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/presentation/lights/GfLightRecord.h"

// Owns every light of the game, in a fixed pool, and picks the strongest for each model. A light is named by its slot.
// A number that is no slot is ignored.
class GcLightDirector {
public:
    GcLightDirector() = delete;

    // The slots before the first point light are for directional lights.
    static constexpr std::uint32_t kFirstPointLight = 2;
    static constexpr std::uint32_t kMaxLights = 200;
    static constexpr std::uint32_t kNoLight = ~0u;  // -1 to scripts

    // The pool (GfLightDirector.cpp).

    // The new light is black. Gives kNoLight if all slots of its type are taken. An unknown type overwrites slot 0.
    static std::uint32_t CreateLight(std::uint32_t typeWord);
    static void RemoveLight(std::uint32_t light);
    static void RemoveAllLights();

    // Replaces the lights of the last table with those of this one. A missing table changes nothing.
    static void LoadLights(std::string_view name);

    static void SetPosDir(std::uint32_t light, const ScPoint3d& posDir);
    static void SetAttenuation(std::uint32_t light, float nearStart, float nearEnd, float farStart, float farEnd);
    static void SetIntensity(std::uint32_t light, float intensity);
    static void SetColor(std::uint32_t light, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // Starts a fade. Each frame covers deltaTime / time of what is left, so only a very short fade ever arrives.
    static void SetTarget(std::uint32_t light, float time, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                          float farEnd, float intensity);

    // Once the character is removed, the light stays where it is.
    static void AttachToCharacter(std::uint32_t light, GcCharacter* character, ScIdentifier bone,
                                  const ScPoint3d& offset);

    static void Process(float currentTime, float deltaTime);

    // Choosing (GfLightWeights.cpp). The records stay where they are for the whole run.

    // The brightest point lights, however far away.
    static GcReturnLights GetArenaLights();
    static GcReturnLights GetCharacterLights(const GcCharacter& character);

    static void ComputeCharacterWeights(const GcCharacter& character);
    // By the last weighting, in which 0 is the strongest. Null for a light without weight.
    static const GcLightRecord* GetWeightedLight(std::uint32_t rank);

private:
    // The slots of one type of light.
    struct Bank {
        std::uint32_t first = 0;
        std::uint32_t size = 0;
        std::uint32_t nextFree = first;  // where the search starts
        std::uint32_t numInUse = 0;
    };

    // A weighting always covers enough slots to fill a GcReturnLights.
    static constexpr std::uint32_t kLeastLastUsedLight = 4;

    static GcLightRecord* Find(std::uint32_t light) { return light < kMaxLights ? &mLights[light] : nullptr; }
    static std::uint32_t TakeSlot(Bank& bank);
    static void Uncount(const GcLightRecord& light);  // lowers the count that the light raised when it was made

    template <class Weigh>
    static std::uint32_t WeighLights(Weigh weigh);
    static void SelectStrongest(std::uint32_t last);
    static GcReturnLights GetStrongestLights();

    static std::array<GcLightRecord, kMaxLights> mLights;
    static Bank mDirectLights;
    static Bank mPointLights;
    static inline std::uint32_t mLastUsedLight = kLeastLastUsedLight;
    static inline std::array<bool, kMaxLights> mArenaLights{};  // by slot: it came from the last table

    static inline std::array<float, kMaxLights> mWeights{};              // by slot
    static inline std::array<std::uint32_t, kMaxLights> mWeightOrder{};  // slots, by rank
};
