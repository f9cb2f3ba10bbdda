#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/script/SfOSIVM.h"

// A script machine that needs no disc and no console. Both throw if there is no image to be had.
ScAutoRefPtr<ScOSIVirtualMachine> MachineFromScript(std::string_view source);
ScAutoRefPtr<ScOSIVirtualMachine> MachineFromImage(std::span<const std::uint8_t> image);

// A value much as a script would write it: 7, 1.5f, 'text', #FF000080, [1, nothing]. Any other is <its tag>.
std::string Describe(const ScOSIVirtualMachine& machine, const ScOSIVariant& value);
