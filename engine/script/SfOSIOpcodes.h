#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The instruction set. The machine's dispatch and the script compiler are both made from this one table.
// A row is X(name, opcode, and the widths in bytes of up to three operands). Operands are big-endian and unaligned.
// clang-format off
#define SF_OSI_INSTRUCTIONS(X) \
    /* Source lines: line, file. */ \
    X(Nop,                         0x00, 0, 0, 0) \
    X(DebugOn,                     0x02, 0, 0, 0) \
    X(DebugOff,                    0x03, 0, 0, 0) \
    X(LineNumber,                  0x04, 2, 2, 0) \
    X(LineNumberAlt1,              0x05, 2, 2, 0) \
    X(LineNumberAlt2,              0x06, 2, 2, 0) \
    /* Objects: a member id; but a class index, an argument count, and a property index for This...Value. */ \
    X(SetMemberValue,              0x10, 2, 0, 0) \
    X(GetMemberValue,              0x11, 2, 0, 0) \
    X(GetMemberFunction,           0x12, 2, 0, 0) \
    X(CreateObject,                0x13, 2, 0, 0) \
    X(MemberFunctionArgumentCheck, 0x14, 1, 0, 0) \
    X(SetThisMemberValue,          0x15, 2, 0, 0) \
    X(GetThisMemberValue,          0x16, 2, 0, 0) \
    X(GetThisMemberFunction,       0x17, 2, 0, 0) \
    X(GetMemberValueFromString,    0x18, 0, 0, 0) \
    X(GetMemberFunctionFromString, 0x19, 0, 0, 0) \
    X(SetMemberValueFromString,    0x1A, 0, 0, 0) \
    /* Variables: a variable index, or the number of locals. */ \
    X(GetVariableValue,            0x21, 2, 0, 0) \
    X(SetVariableValue,            0x22, 2, 0, 0) \
    X(CreateStackVariables,        0x23, 1, 0, 0) \
    X(IncrementVariable,           0x24, 2, 0, 0) \
    X(DecrementVariable,           0x25, 2, 0, 0) \
    /* The stack: a number of slots. */ \
    X(Pop,                         0x30, 0, 0, 0) \
    X(PopN,                        0x31, 1, 0, 0) \
    X(Swap,                        0x32, 0, 0, 0) \
    X(Pull,                        0x33, 1, 0, 0) \
    X(DupN,                        0x34, 1, 0, 0) \
    X(Dup,                         0x35, 0, 0, 0) \
    /* Constants: the value (integers are signed), or a string id. */ \
    X(PushConstanti32,             0x40, 4, 0, 0) \
    X(PushConstanti24,             0x41, 3, 0, 0) \
    X(PushConstanti16,             0x42, 2, 0, 0) \
    X(PushConstanti8,              0x43, 1, 0, 0) \
    X(PushConstantf32,             0x44, 4, 0, 0) \
    X(PushConstant0,               0x45, 0, 0, 0) \
    X(PushConstantString,          0x46, 2, 0, 0) \
    X(PushNothing,                 0x47, 0, 0, 0) \
    X(PushConstantColor8888,       0x48, 4, 0, 0) \
    X(PushConstantColor5551,       0x49, 2, 0, 0) \
    /* Calls: the argument count. Branches: a signed distance from the next instruction. */ \
    X(JumpRelative,                0x50, 1, 0, 0) \
    X(JumpAbsolute,                0x51, 1, 0, 0) \
    X(Return,                      0x52, 0, 0, 0) \
    X(CompareAndBranchIfFalse,     0x53, 2, 0, 0) \
    X(BranchAlways,                0x54, 2, 0, 0) \
    /* Operators. */ \
    X(EqualTo,                     0x60, 0, 0, 0) \
    X(LessThan,                    0x61, 0, 0, 0) \
    X(GreaterThan,                 0x62, 0, 0, 0) \
    X(LessOrEqual,                 0x63, 0, 0, 0) \
    X(GreaterOrEqual,              0x64, 0, 0, 0) \
    X(And,                         0x6A, 0, 0, 0) \
    X(Or,                          0x6B, 0, 0, 0) \
    X(Not,                         0x6C, 0, 0, 0) \
    X(BitwiseAnd,                  0x6D, 0, 0, 0) \
    X(BitwiseOr,                   0x6E, 0, 0, 0) \
    X(BitwiseXor,                  0x6F, 0, 0, 0) \
    X(Add,                         0x70, 0, 0, 0) \
    X(Subtract,                    0x71, 0, 0, 0) \
    X(Multiply,                    0x72, 0, 0, 0) \
    X(Divide,                      0x73, 0, 0, 0) \
    X(Power,                       0x74, 0, 0, 0) \
    X(Modulus,                     0x75, 0, 0, 0) \
    X(BitwiseNot,                  0x76, 0, 0, 0) \
    X(ShiftLeft,                   0x77, 0, 0, 0) \
    X(ShiftRight,                  0x78, 0, 0, 0) \
    X(Increment,                   0x7A, 0, 0, 0) \
    X(Decrement,                   0x7B, 0, 0, 0) \
    /* Native code: the string ids of class and member, or a function's handle; then the argument count. */ \
    X(GetGameVariable,             0x80, 2, 2, 0) \
    X(SetGameVariable,             0x81, 2, 2, 0) \
    X(CallGameFunction,            0x82, 2, 2, 1) \
    X(CallGameFunctionFromString,  0x83, 2, 1, 0) \
    X(CallGameFunctionDirect,      0x84, 4, 1, 0) \
    /* Arrays. */ \
    X(CreateArray,                 0x90, 0, 0, 0) \
    X(GetArrayValue,               0x91, 0, 0, 0) \
    X(ElementsInArray,             0x92, 0, 0, 0) \
    X(SetArrayValue,               0x93, 0, 0, 0) \
    X(AppendToArray,               0x94, 0, 0, 0) \
    X(RemoveFromArray,             0x95, 0, 0, 0) \
    X(InsertIntoArray,             0x96, 0, 0, 0) \
    /* Colours. */ \
    X(SetRedValue,                 0xA0, 0, 0, 0) \
    X(SetGreenValue,               0xA1, 0, 0, 0) \
    X(SetBlueValue,                0xA2, 0, 0, 0) \
    X(SetAlphaValue,               0xA3, 0, 0, 0) \
    X(GetRedValue,                 0xA4, 0, 0, 0) \
    X(GetGreenValue,               0xA5, 0, 0, 0) \
    X(GetBlueValue,                0xA6, 0, 0, 0) \
    X(GetAlphaValue,               0xA7, 0, 0, 0) \
    /* Types. */ \
    X(ConvertToString,             0xB0, 0, 0, 0) \
    X(ConvertToFloat,              0xB1, 0, 0, 0) \
    X(ConvertToInteger,            0xB2, 0, 0, 0) \
    X(IsInteger,                   0xB8, 0, 0, 0) \
    X(IsFloat,                     0xB9, 0, 0, 0) \
    X(IsString,                    0xBA, 0, 0, 0) \
    X(IsAnObject,                  0xBB, 0, 0, 0) \
    X(IsGameObject,                0xBC, 0, 0, 0) \
    X(IsArray,                     0xBD, 0, 0, 0) \
    X(GetObjectClassID,            0xBF, 0, 0, 0) \
    X(Halt,                        0xFF, 0, 0, 0)
// clang-format on

enum class SeOSIOpcode : std::uint8_t {
#define SF_OSI_ENUMERATOR(name, opcode, ...) k##name = opcode,
    SF_OSI_INSTRUCTIONS(SF_OSI_ENUMERATOR)
#undef SF_OSI_ENUMERATOR
};

// The bytes that follow an opcode.
struct StOSIOperandLayout {
    std::array<std::uint8_t, 3> widths{};  // 0 where there is no operand

    constexpr std::size_t OperandCount() const { return (widths[0] != 0) + (widths[1] != 0) + (widths[2] != 0); }

    // Counted from the opcode.
    constexpr std::uint32_t Offset(std::size_t operand) const {
        return operand == 0 ? 1 : Offset(operand - 1) + widths[operand - 1];
    }
    constexpr std::uint32_t InstructionLength() const { return Offset(widths.size()); }
};

// An undefined opcode has no operands.
constexpr StOSIOperandLayout SrOSIOperandLayout(SeOSIOpcode opcode) {
    switch (opcode) {
#define SF_OSI_LAYOUT(name, opcode, ...) \
    case SeOSIOpcode::k##name: return {{__VA_ARGS__}};
        SF_OSI_INSTRUCTIONS(SF_OSI_LAYOUT)
#undef SF_OSI_LAYOUT
    }
    return {};
}

// A variable index with this bit has a global's number in its low byte; any other is a slot of the running frame.
inline constexpr std::uint16_t OSI_VM_GLOBAL_VARIABLE_INDICATOR = 0x8000;

// The most arguments that pass between native code and a script, either way.
inline constexpr std::uint32_t kOSIMaxNativeArguments = 10;
