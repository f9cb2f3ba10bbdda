#include "engine/script/machine/SfOSIBCLTypes.h"

#include <algorithm>

#include "engine/script/SfOSIObject.h"

namespace {

constexpr std::uint32_t kChannelMax = 255;

// Lifts the ids of native classes above every script class's index.
constexpr std::uint32_t kNativeClassIdBase = 0x10000;

const char* NameOf(SeOSIChannel channel) {
    switch (channel) {
    case SeOSIChannel::kRed: return "red";
    case SeOSIChannel::kGreen: return "green";
    case SeOSIChannel::kBlue: return "blue";
    default: return "alpha";
    }
}

void CheckColor(const ScOSIVirtualMachine& machine, SeOSIChannel channel, const ScOSIVariant& color) {
    if (color.Type() == OSI_TYPE_COLOR8888) return;
    machine.Error("cant access %s value of anything but a color", NameOf(channel));
}

}  // namespace

ScOSIVariant SrOSIGetChannel(const ScOSIVirtualMachine& machine, SeOSIChannel channel, const ScOSIVariant& color) {
    CheckColor(machine, channel, color);
    return CreateVariant(color.Word() >> static_cast<int>(channel) & kChannelMax);
}

ScOSIVariant SrOSISetChannel(const ScOSIVirtualMachine& machine, SeOSIChannel channel, const ScOSIVariant& color,
                             const ScOSIVariant& value) {
    CheckColor(machine, channel, color);
    if (!value.IsInteger()) machine.Error("cant set %s to a non-integral value", NameOf(channel));
    if (color.HoldsReference()) return {};

    // The limit is unsigned, so a negative value gives full intensity too.
    const std::uint32_t level = std::min(value.Word(), kChannelMax);
    const int shift = static_cast<int>(channel);
    return {color.Type(), (color.Word() & ~(kChannelMax << shift)) | level << shift};
}

ScOSIVariant BCLGetObjectClassID(const ScOSIVirtualMachine& machine, const ScOSIVariant& object) {
    if (const auto* instance = object.As<ScOSIObject>()) return CreateVariant(instance->GetClassIndex());
    if (object.IsGameObject()) return CreateVariant(kNativeClassIdBase + object.Type());
    machine.Error("Cant get classID of non object");
    return {};
}
