#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/PackableData.h"
#include "tests/support/TempFolder.h"
#include "tools/archive/Packers.h"

namespace tools {
namespace {

// `ancient` knows the two packing methods, with a big-endian header, and verifies the check values too.
TEST(RncPacker, AnUnrelatedDecoderReadsOurOutput) {
    const TempFolder folder;
    for (const RncMethod method : {RncMethod::kHuffman, RncMethod::kFixedCodes}) {
        for (const Bytes& data : {PackableData(50'000), Bytes(20'000, 7)}) {
            const Bytes packed = PackRnc(data, method, std::endian::big);
            EXPECT_LT(packed.size(), data.size());
            const std::string command = "ancient decompress '" + folder.Write("packed", packed).string() + "' '" +
                                        folder.Write("unpacked", "").string() + "'";
            ASSERT_EQ(std::system(command.c_str()), 0);
            EXPECT_TRUE(folder.Read("unpacked") == data) << "method " << static_cast<int>(method);
        }
    }
}

}  // namespace
}  // namespace tools
