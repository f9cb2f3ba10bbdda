#pragma once

#include <array>
#include <cstdint>

#include "engine/foundation/tables/SfSLKManager.h"
#include "game/characters/GfCharacterFlags.h"
#include "game/characters/GfCharacterIDs.h"
#include "game/characters/rendering/GfShadowCircle.h"

class GcCharacter;

// One kind of object that arenas can contain.
struct GsObjectRow {
    void ResetVarsAndFlags(GcCharacter& character) const;

    ScIdentifier id;           // the key: its instance bits are 0
    ScIdentifier characterID;  // 0 builds nothing
    bool shown = false;
    GcCharacterFlags flags;
    std::int32_t throwValue = 0;  // passed to the script when it is thrown
    std::int32_t dropValue = 0;   // and when it is dropped
    std::array<std::int32_t, kNumCharacterVars> vars{};
    GsShadowCircle shadow;
    std::uint32_t count = 0;  // instances built since the counts were cleared
};

// The table of all kinds of object, which also counts their instances. Of two rows with one key the first counts.
class GcObjectTable : public ScSLKTable<GcObjectTable> {
public:
    explicit GcObjectTable(ScTableReader& table);

    const GsObjectRow* GetData(ScIdentifier key) const;  // null if there is none

    std::uint32_t GetCount(ScIdentifier key);
    void IncCount(ScIdentifier key);
    void ClearCounts();

    // Walks the rows that have instances: the first, then each next one, then null.
    const GsObjectRow* GetFirstCount();
    const GsObjectRow* GetNextCount();

    void CheckForDuplicates();

    // The last duplicate or missing key that was met. It is kept for a debugger, and never printed.
    std::string_view GetDiagnostic() const { return mDiagnostic; }

private:
    GsObjectRow* Require(ScIdentifier key);  // as GetData, but a missing key leaves a diagnostic
    const GsObjectRow* FindCountFromCursor();

    ScHeapVector<GsObjectRow> mRows;
    std::size_t mCursor = 0;  // the row that GetFirstCount or GetNextCount returned last, or the end
    ScNameString mDiagnostic;
};
