// Instructions: arithmetic, comparison and logic. An operand of the wrong type is reported, and its word used all the
// same.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/script/machine/SfOSIRun.h"

// Reports each operand that is not an integer.
[[gnu::cold]] void SrOSIReportOperands(const ScOSIVirtualMachine& machine, const char* symbol, SeOSIType lhs,
                                       SeOSIType rhs);

// The operators on what is not a pair of numbers.
ScOSIVariant SrOSIJoinStrings(const ScOSIVirtualMachine& machine, const ScOSIVariant& lhs, const ScOSIVariant& rhs);
bool SrOSIAreEqual(const ScOSIVirtualMachine& machine, const ScOSIVariant& lhs, const ScOSIVariant& rhs);

// An operator is a record: its symbol in reports, what it makes of two words and, unless it is for integers alone, what
// it makes of two floats. Words are unsigned, so that they wrap.

struct StOSIAdd {
    static constexpr const char* kSymbol = "+";
    static std::uint32_t Words(std::uint32_t a, std::uint32_t b) { return a + b; }
    static float Floats(float a, float b) { return a + b; }
};

struct StOSISubtract {
    static constexpr const char* kSymbol = "-";
    static std::uint32_t Words(std::uint32_t a, std::uint32_t b) { return a - b; }
    static float Floats(float a, float b) { return a - b; }
};

struct StOSIMultiply {
    static constexpr const char* kSymbol = "*";
    static std::uint32_t Words(std::uint32_t a, std::uint32_t b) { return a * b; }
    static float Floats(float a, float b) { return a * b; }
};

// The host's division traps on a divisor of 0, and on the lowest integer over -1.
struct StOSIDivide {
    static constexpr const char* kSymbol = "/";
    static std::uint32_t Words(std::int32_t a, std::int32_t b) {
        if (b == 0) SrOSIError("Divide by 0");
        return b == 0 ? 0 : b == -1 ? -static_cast<std::uint32_t>(a) : static_cast<std::uint32_t>(a / b);
    }
    static float Floats(float a, float b) {
        if (b == 0) SrOSIError("Divide by 0");
        return a / b;
    }
};

struct StOSIModulus {
    static constexpr const char* kSymbol = "%";
    static std::uint32_t Words(std::int32_t a, std::int32_t b) {
        if (b == 0) SrOSIError("Divide by 0");
        return b == 0 || b == -1 ? 0 : static_cast<std::uint32_t>(a % b);
    }
};

struct StOSIPower {
    static constexpr const char* kSymbol = "^";
    static std::uint32_t Words(std::uint32_t base, std::uint32_t exponent) {
        std::uint32_t power = 1;
        for (; exponent != 0; exponent >>= 1, base *= base) {
            if (exponent & 1) power *= base;
        }
        return power;
    }
    static float Floats(double base, double exponent) { return static_cast<float>(std::pow(base, exponent)); }
};

struct StOSILessThan {
    static constexpr const char* kSymbol = "<";
    static bool Words(std::int32_t a, std::int32_t b) { return a < b; }
    static bool Floats(float a, float b) { return a < b; }
};

struct StOSIGreaterThan {
    static constexpr const char* kSymbol = ">";
    static bool Words(std::int32_t a, std::int32_t b) { return a > b; }
    static bool Floats(float a, float b) { return a > b; }
};

struct StOSILessOrEqual {
    static constexpr const char* kSymbol = "<=";
    static bool Words(std::int32_t a, std::int32_t b) { return a <= b; }
    static bool Floats(float a, float b) { return a <= b; }
};

struct StOSIGreaterOrEqual {
    static constexpr const char* kSymbol = ">=";
    static bool Words(std::int32_t a, std::int32_t b) { return a >= b; }
    static bool Floats(float a, float b) { return a >= b; }
};

struct StOSIAnd {
    static constexpr const char* kSymbol = "and";
    static bool Words(std::uint32_t a, std::uint32_t b) { return a != 0 && b != 0; }
};

struct StOSIOr {
    static constexpr const char* kSymbol = "or";
    static bool Words(std::uint32_t a, std::uint32_t b) { return a != 0 || b != 0; }
};

struct StOSIBitwiseAnd {
    static constexpr const char* kSymbol = "&";
    static std::uint32_t Words(std::uint32_t a, std::uint32_t b) { return a & b; }
};

struct StOSIBitwiseOr {
    static constexpr const char* kSymbol = "|";
    static std::uint32_t Words(std::uint32_t a, std::uint32_t b) { return a | b; }
};

struct StOSIBitwiseXor {
    static constexpr const char* kSymbol = "@";
    static std::uint32_t Words(std::uint32_t a, std::uint32_t b) { return a ^ b; }
};

// A shift looks at six bits of its count, so 32 to 63 give 0 and 65 is 1. Zeros enter at either end: -1 >> 28 is 15.
inline constexpr std::uint32_t kOSIShiftCountMask = 63;

struct StOSIShiftLeft {
    static constexpr const char* kSymbol = "<<";
    static std::uint32_t Words(std::uint32_t a, std::uint32_t count) {
        return static_cast<std::uint32_t>(std::uint64_t{a} << (count & kOSIShiftCountMask));
    }
};

struct StOSIShiftRight {
    static constexpr const char* kSymbol = ">>";
    static std::uint32_t Words(std::uint32_t a, std::uint32_t count) {
        return static_cast<std::uint32_t>(std::uint64_t{a} >> (count & kOSIShiftCountMask));
    }
};

// What an operator gives when it has reported an operand.
enum class SeOSIFallback {
    kInteger,
    kLeftType,  // a value of the left operand's type; nothing, if either operand is a reference
};

template <class Operator, SeOSIFallback kFallback = SeOSIFallback::kInteger>
ScOSIVariant BCLOperator(const ScOSIVirtualMachine& machine, const ScOSIVariant& lhs, const ScOSIVariant& rhs) {
    if (lhs.IsInteger() && rhs.IsInteger()) [[likely]] {
        return CreateVariant(Operator::Words(lhs.AsWord(), rhs.AsWord()));
    }
    if constexpr (requires { Operator::Floats; }) {
        if (lhs.IsNumber() && rhs.IsNumber()) return CreateVariant(Operator::Floats(lhs.AsNumber(), rhs.AsNumber()));
    }

    SrOSIReportOperands(machine, Operator::kSymbol, lhs.Type(), rhs.Type());
    if (kFallback == SeOSIFallback::kLeftType && (lhs.HoldsReference() || rhs.HoldsReference())) return {};
    return {kFallback == SeOSIFallback::kLeftType ? lhs.Type() : OSI_TYPE_INTEGER,
            Operator::Words(lhs.Word(), rhs.Word())};
}

inline constexpr auto& BCLSubtract = BCLOperator<StOSISubtract, SeOSIFallback::kLeftType>;
inline constexpr auto& BCLMultiply = BCLOperator<StOSIMultiply, SeOSIFallback::kLeftType>;
inline constexpr auto& BCLModulus = BCLOperator<StOSIModulus, SeOSIFallback::kLeftType>;
inline constexpr auto& BCLDivide = BCLOperator<StOSIDivide>;
inline constexpr auto& BCLLessThan = BCLOperator<StOSILessThan>;
inline constexpr auto& BCLGreaterThan = BCLOperator<StOSIGreaterThan>;
inline constexpr auto& BCLLessOrEqual = BCLOperator<StOSILessOrEqual>;
inline constexpr auto& BCLGreaterOrEqual = BCLOperator<StOSIGreaterOrEqual>;
inline constexpr auto& BCLAnd = BCLOperator<StOSIAnd>;
inline constexpr auto& BCLOr = BCLOperator<StOSIOr>;
inline constexpr auto& BCLBitwiseAnd = BCLOperator<StOSIBitwiseAnd>;
inline constexpr auto& BCLBitwiseOr = BCLOperator<StOSIBitwiseOr>;
inline constexpr auto& BCLBitwiseXor = BCLOperator<StOSIBitwiseXor>;
inline constexpr auto& BCLShiftLeft = BCLOperator<StOSIShiftLeft>;
inline constexpr auto& BCLShiftRight = BCLOperator<StOSIShiftRight>;

inline ScOSIVariant BCLAdd(const ScOSIVirtualMachine& machine, const ScOSIVariant& lhs, const ScOSIVariant& rhs) {
    const bool integers = lhs.IsInteger() && rhs.IsInteger();
    if (!integers && (lhs.IsString() || rhs.IsString())) return SrOSIJoinStrings(machine, lhs, rhs);
    return BCLOperator<StOSIAdd, SeOSIFallback::kLeftType>(machine, lhs, rhs);
}

inline ScOSIVariant BCLPower(const ScOSIVirtualMachine& machine, const ScOSIVariant& lhs, const ScOSIVariant& rhs) {
    // An integer exponent stays exact: as a float, every large one would be even.
    if (lhs.IsFloat() && rhs.IsInteger()) return CreateVariant(StOSIPower::Floats(lhs.AsFloat(), rhs.AsInteger()));
    return BCLOperator<StOSIPower, SeOSIFallback::kLeftType>(machine, lhs, rhs);
}

inline ScOSIVariant BCLEqualTo(const ScOSIVirtualMachine& machine, const ScOSIVariant& lhs, const ScOSIVariant& rhs) {
    if (lhs.IsInteger() && rhs.IsInteger()) return CreateVariant(lhs.AsWord() == rhs.AsWord());
    return CreateVariant(SrOSIAreEqual(machine, lhs, rhs));
}

inline ScOSIVariant BCLNot(const ScOSIVirtualMachine& machine, const ScOSIVariant& value) {
    if (value.IsNothing()) return ScOSIVariant::Integer(1);
    if (!value.IsInteger()) machine.Error("Invalid operand to operator 'not' (type:%02X)", value.Type());
    return CreateVariant(value.Word() == 0);
}

inline ScOSIVariant BCLBitwiseNot(const ScOSIVirtualMachine& machine, const ScOSIVariant& value) {
    if (value.IsNothing()) return ScOSIVariant::Integer(1);
    if (!value.IsInteger()) machine.Error("Invalid operand to operator '~' (type:%02X)", value.Type());
    return CreateVariant(~value.Word());
}

// Steps the word of any value but a reference: even the bits of a float.
template <std::int32_t kStep>
ScOSIVariant BCLStep(ScOSIRun&, ScOSIVariant& value) {
    if (value.HoldsReference()) return SrOSITake(value);
    return {value.Type(), value.Word() + static_cast<std::uint32_t>(kStep)};
}

inline constexpr auto& BCLIncrement = BCLStep<1>;
inline constexpr auto& BCLDecrement = BCLStep<-1>;
