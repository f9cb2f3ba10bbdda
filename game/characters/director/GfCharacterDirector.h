#pragma once

#include <cstdint>
#include <string_view>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/director/GfCharacterGroup.h"
#include "game/characters/director/GfObjectTable.h"

class ScOSIArray;

// What lies below a point. The pointers are good until the next call that may reach the script.
struct GsFloor {
    GcCharacter* character = nullptr;   // null if nothing does
    GcBoundingPoly* polygon = nullptr;  // null for the top of a cylinder
    bool onTop = false;                 // else the floor is the bottom of an enclosure
};

// Keeps all characters, shows and hides them, and answers questions about the world that the shown ones make up.
class GcCharacterDirector {
public:
    GcCharacterDirector() = delete;

    static constexpr ScIdentifier kCharacterDirector{"chdr"};

    // Flags for GetNearestTarget.
    enum class TargetKind : std::uint32_t { kThugs = 0x1, kOthers = 0x2 };

    static void Init();

    // A character starts hidden. Adding fails if the id is taken; AddAutoID then gives 0.
    static bool Add(std::string_view name, ScIdentifier characterID, bool isHuman, ScIdentifier id,
                    ScIdentifier animationSetID);
    static ScIdentifier AddAutoID(std::string_view name, ScIdentifier characterID, bool isHuman,
                                  ScIdentifier animationSetID);
    static GcCharacter* Get(ScIdentifier id);

    // These ignore an unknown id. While the lists are locked, the first three wait for the unlock.
    static void Show(ScIdentifier id);
    static void Hide(ScIdentifier id);
    static void Remove(ScIdentifier id);
    static void SetInputState(ScIdentifier id, ScIdentifier state);

    static void LockCharacterArray() { mCharacterArrayLocked = true; }
    static void UnlockCharacterArray();

    // A copy of one of the lists that keeps its characters alive.
    static ScHeapVector<ScAutoRefPtr<GcCharacter>> Hold(const ScHeapVector<GcCharacter*>& list) {
        return {list.begin(), list.end()};
    }

    // The walk for work that may reach the script. It visits those that are shown now, holding each, and passes over
    // any that is hidden or removed before its turn.
    template <class Visit>
    static void ForEachShown(Visit visit) {
        for (const auto& character : Hold(sCharacters)) {
            if (character->IsShown()) visit(*character);
        }
    }

    // A crowded fight does without shadows, bone chains and most lights.
    static bool IsCrowded() { return mNumHumans > kMaxHumansAtFullDetail; }

    // Arenas.
    static void AddArena(std::string_view name);
    static void RemoveArena();
    static void ResetArena();
    static void ShowTier(std::uint32_t tier);
    static void HideTier(std::uint32_t tier);
    static std::uint32_t GetLoadedObjectCount(ScIdentifier id);
    static void ResetObjectTableFlags(GcCharacter& character);
    static const GsObjectRow* GetObjectRow(const GcCharacter& character);  // null if it has none

    // Queries. Where there is no floor or ceiling, the height is the point's own.
    static GsFloor FindHighestFloor(const ScPoint3d& point);
    static float HighestFloorUnderPoint(const ScPoint3d& point);
    static float LowestCeilingAbovePoint(const ScPoint3d& point);
    static GcCharacter* GetNearestTarget(const GcCharacter& character, ScFlags<TargetKind> kinds);

    // The characters touched, as a new script array: only projectile targets, unless all are included. Given an array
    // of block flags, it appends to it for each character touched whether that one is in a block move.
    static ScAutoRefPtr<ScOSIArray> ProjectileCollision(const ScPoint3d& centre, float radius, bool includeAll,
                                                        ScOSIArray* blocks = nullptr);
    static ScAutoRefPtr<ScOSIArray> ProjectileBlastRingCollision(const ScPoint3d& centre, float innerRadius,
                                                                 float outerRadius, float height, bool includeAll);

    static inline ScAutoRefPtr<GcCharacterGroup> sMainGuyNode;
    static inline ScAutoRefPtr<GcObjectTable> sObjectTable;  // null if the disc has none

    // A character leaves these lists as it is removed.
    static inline ScHeapVector<GcCharacter*> sAllCharacters;        // in the order of adding
    static inline ScHeapVector<GcCharacter*> sCharacters;           // the shown ones, in the order of showing
    static inline ScHeapVector<GcCharacter*> sCollisionCharacters;  // those that had a volume when they were shown

    static inline std::uint32_t mNumHumans = 0;       // shown, or removed without being hidden first
    static inline float mDeathDepth = -50000;         // the script hears of every human below this height
    static inline float mBottomOfArena = 0;           // just above the floor of the enclosure that was placed last
    static inline float sAccelerationGravity = -980;  // along y, in units a second squared

private:
    static constexpr std::uint32_t kMaxHumansAtFullDetail = 4;

    using Action = void (*)(ScIdentifier id);

    struct GcActionRecord {
        ScIdentifier id;
        Action action = nullptr;
    };

    static bool Register(GcCharacter& character);
    static bool Defer(Action action, ScIdentifier id);  // false if it may go ahead now

    static inline bool mCharacterArrayLocked = false;
    static inline ScHeapVector<GcActionRecord> mActionQueue;

    static inline std::uint32_t mCurrentTier = 0;
    static inline ScHeapVector<ScNameString> sArenaFiles;
};
