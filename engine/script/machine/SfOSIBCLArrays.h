// Instructions: arrays and string tables. An index is an unsigned payload of any type. A read that fails gives nothing,
// and a write that fails changes nothing.
#pragma once

#include "engine/script/machine/SfOSIRun.h"

ScOSIVariant BCLCreateArray(const ScOSIVirtualMachine& machine);
ScOSIVariant BCLElementsInArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container);
ScOSIVariant BCLGetArrayValue(const ScOSIVirtualMachine& machine, const ScOSIVariant& container,
                              const ScOSIVariant& index);
void BCLSetArrayValue(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, const ScOSIVariant& index,
                      ScOSIVariant& value);
void BCLAppendToArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, ScOSIVariant& value);
void BCLInsertIntoArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, const ScOSIVariant& index,
                        ScOSIVariant& value);
void BCLRemoveFromArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, const ScOSIVariant& index);
