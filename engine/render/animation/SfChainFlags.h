#pragma once

#include <cstdint>

enum class SeChainFlag : std::uint16_t {
    kDrivesBones = 0x2,  // the rope update builds the links' bone matrices
    kCollides = 0x4,     // and pushes the links out of the spheres
    kPendulum = 0x8,     // tells the owner which update to call
};
