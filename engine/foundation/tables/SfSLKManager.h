// Data tables. A table class decodes its file in its constructor, and keeps nothing that points into it:
//
//     class GcSpawnTable : public ScSLKTable<GcSpawnTable> {
//     public:
//         explicit GcSpawnTable(ScTableReader& table) : mRows(table.Array(kSpawnSize, ReadSpawn)) {}
//         ...
//     };
//
//     GsSpawn ReadSpawn(ScTableReader& row) {
//         return {.id = row.Identifier(), .position = row.Vector(), .sound = row.String()};
//     }
//
//     ScAutoRefPtr<GcSpawnTable> spawns = GcSpawnTable::GetSLKFile("/KTL/spawns.slb");
#pragma once

#include <string_view>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/tables/SfTableReader.h"

// A loaded table. It belongs to its holders alone: each load makes a new one.
class ScSLKFile : public SxReferenceCountable {
public:
    std::string_view GetName() const { return mName; }

    // For work that needs sound data: the constructor may see a damaged file, this runs only for a good one.
    virtual void AfterConstruction() {}

private:
    friend class ScSLKManager;

    ScFixedStringTemplate<128> mName;
};

class ScSLKManager {
public:
    using Decoder = ScSLKFile* (*)(ScTableReader& table);

    // Null if the file is missing, or, with a line of report, if it is damaged.
    static ScAutoRefPtr<ScSLKFile> GetSLKFile(std::string_view name, Decoder decode);

    // Releases nothing, since the manager keeps no tables.
    static void RecoverMemory(SeMemoryRecoveryPriority) {}
};

void ScSLKManagerInit(bool stop);

// The base of a table class, which gives it its loader.
template <class Table>
class ScSLKTable : public ScSLKFile {
public:
    static ScAutoRefPtr<Table> GetSLKFile(std::string_view name) {
        const auto decode = [](ScTableReader& table) -> ScSLKFile* { return new Table(table); };
        return static_cast<Table*>(ScSLKManager::GetSLKFile(name, decode).Get());
    }
};
