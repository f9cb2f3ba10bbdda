/*
 * Writes one record for each target kind in the order of the enumeration, since only its place
 * tells which kind a record serves.
 */
#include "tools/characters/TargetingWriter.h"

#include "tools/tables/SlbWriter.h"

namespace tools {

Bytes WriteTargetingTable(const TargetingTable& table) {
    constexpr std::size_t kUnusedStartSize = 16;
    constexpr std::size_t kUnusedEndSize = 20;

    SlbWriter file;
    file.U32(0);  // an identifier, which nothing reads
    for (const TargetingCylinder& cylinder : table.cylinders) {
        // Each record takes 16 + 12 + 12 + 20 = 60 bytes.
        file.Zeros(kUnusedStartSize).F32(cylinder.innerRadius).F32(cylinder.bandBottom).F32(cylinder.bandTop);
        file.F32(0).F32(cylinder.outerRadius).F32(cylinder.facingCosine).Zeros(kUnusedEndSize);
    }
    return file.Finish();
}

}  // namespace tools
