// Script values as they are saved: a 16-bit tag, then a body that depends on it.
#pragma once

#include "engine/script/SfOSIVariant.h"

class ScOSIVirtualMachine;
struct StByteFile;

// What has no saved form, such as a native object, is written as nothing. A value that is too big for the file, or
// that contains itself, leaves the file incomplete.
void SrPutVariantToBuffer(StByteFile& file, const ScOSIVariant& value, const ScOSIVirtualMachine& machine);

// Objects get the machine's classes, and their properties by name. Whatever the file or the image lacks is nothing.
ScOSIOwnedVariant SrGetVariantFromBuffer(StByteFile& file, const ScOSIVirtualMachine& machine);
