#pragma once

#include <cstdint>

// The tag of a script value, and the code by which a native function asks for an argument. Saved values hold these
// numbers. The enumeration is open: native classes get the tags between the first and the last game object.
enum SeOSIType : std::uint16_t {
    OSI_TYPE_INVALID = 0,  // what a failed conversion gives
    OSI_TYPE_OBJECT = 1,
    OSI_TYPE_RETURN_ADDRESS = 2,  // lies below the frame of a function that script code called
    OSI_TYPE_ARRAY = 5,
    OSI_TYPE_NOTHING = 15,
    OSI_TYPE_INTEGER = 16,
    OSI_TYPE_STRING_ID = 17,  // an index into the image's strings
    OSI_TYPE_FLOAT = 18,
    OSI_TYPE_STRING_TABLE = 19,
    OSI_TYPE_COLOR5551 = 20,
    OSI_TYPE_COLOR8888 = 21,  // 0xRRGGBBAA
    OSI_TYPE_DYNAMIC_STRING = 22,
    OSI_TYPE_FIRST_GAME_OBJECT = 32,
    OSI_TYPE_LAST_GAME_OBJECT = 254,
    OSI_TYPE_ENTRY_MARKER = 255,  // lies below the frame of a function that native code called
    OSI_TYPE_VARIANT_REF = 512,   // an argument code only: any value, unconverted
};
