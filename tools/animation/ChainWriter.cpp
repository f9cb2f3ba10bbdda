/*
 * Writes a little-endian count, then one 28-byte record for each chain in the given order: four
 * 16-bit fields, the last zero, and five floats.
 */
#include "tools/animation/ChainWriter.h"

namespace tools {

Bytes WriteChains(const std::vector<BoneChain>& chains) {
    ByteWriter out(std::endian::little);
    out.U32(chains.size());
    for (const BoneChain& chain : chains) {
        out.U16(chain.firstBone).U16(static_cast<std::uint16_t>(chain.kind)).U16(chain.boneCount).U16(0);
        out.F32(chain.linkLength).F32(chain.stiffness).F32(chain.mass).F32(chain.taper).F32(chain.gravity);
    }
    return out.Take();
}

}  // namespace tools
