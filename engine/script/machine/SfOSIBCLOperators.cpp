#include "engine/script/machine/SfOSIBCLOperators.h"

#include "engine/foundation/containers/SfString.h"

namespace {

// To a comparison, both kinds of string are dynamic.
SeOSIType ComparedType(const ScOSIVariant& value) { return value.IsString() ? OSI_TYPE_DYNAMIC_STRING : value.Type(); }

}  // namespace

void SrOSIReportOperands(const ScOSIVirtualMachine& machine, const char* symbol, SeOSIType lhs, SeOSIType rhs) {
    if (lhs != OSI_TYPE_INTEGER) {
        if (std::string_view(symbol) == StOSIMultiply::kSymbol) {
            machine.Error("Invalid left-hand-side operand to operator '*' (type:%02X)", lhs);
        } else {
            machine.Error("Invalid operand to operator '%s' (lhs) (type:%02X)", symbol, lhs);
        }
    }
    if (rhs != OSI_TYPE_INTEGER) machine.Error("Invalid operand to operator '%s' (rhs) (type:%02X)", symbol, rhs);
}

ScOSIVariant SrOSIJoinStrings(const ScOSIVirtualMachine& machine, const ScOSIVariant& lhs, const ScOSIVariant& rhs) {
    if (!lhs.IsString()) machine.Error("Invalid operand to string operator '+' (lhs) (type:%02X)", lhs.Type());
    if (!rhs.IsString()) machine.Error("Invalid operand to string operator '+' (rhs) (type:%02X)", rhs.Type());
    if (!lhs.IsString() || !rhs.IsString()) return {};

    // A tail that does not fit is left off whole.
    ScNameString text = machine.TextOf(lhs);
    const std::string_view tail = machine.TextOf(rhs);
    if (text.size() + tail.size() <= ScOSIVariant::kMaxStringLength) text.append(tail);
    return ScOSIVariant::String(text);
}

bool SrOSIAreEqual(const ScOSIVirtualMachine& machine, const ScOSIVariant& lhs, const ScOSIVariant& rhs) {
    if (lhs.IsNothing() || rhs.IsNothing()) return lhs.Type() == rhs.Type();
    if (lhs.IsNumber() && rhs.IsNumber()) return lhs.AsNumber() == rhs.AsNumber();
    if (lhs.IsString() && rhs.IsString()) {
        return ScOSISystem::InsensitiveComparison(machine.TextOf(lhs), machine.TextOf(rhs)) == 0;
    }

    const bool scriptObjects = lhs.Type() == OSI_TYPE_OBJECT && rhs.Type() == OSI_TYPE_OBJECT;
    if (scriptObjects || (lhs.IsGameObject() && rhs.IsGameObject())) {
        return lhs.Type() == rhs.Type() && lhs.Payload() == rhs.Payload();
    }

    // So two colours, or two arrays, are reported and yet compare as one would expect.
    SrOSIReportOperands(machine, "=", ComparedType(lhs), ComparedType(rhs));
    if (lhs.IsString() || rhs.IsString()) return false;
    return lhs.HoldsReference() == rhs.HoldsReference() && lhs.Payload() == rhs.Payload();
}
