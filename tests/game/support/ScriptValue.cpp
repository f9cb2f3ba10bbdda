/*
 * Copies script variants into values that a test can read, compare and print. The readers report a
 * wrong type as a test failure. Arrays work by recursion: Elements borrows what the array holds,
 * and comparing or printing the resulting vector comes back to the operators here.
 */
#include "tests/game/support/ScriptValue.h"

#include <gtest/gtest.h>

#include "engine/script/SfOSIArray.h"
#include "engine/script/SfOSIVM.h"
#include "game/shell/GfGame.h"

// The machine matters only for a string id, so GcGame::sVM must be set when such a value comes
// without one.
ScriptValue ScriptValue::Borrow(const ScOSIVariant& value, ScOSIVirtualMachine* machine) {
    if (value.Type() != OSI_TYPE_STRING_ID) return value.Duplicate();
    return (machine ? *machine : *GcGame::sVM).TextOf(value);
}

ScriptValue ScriptValue::Array(const ScriptValues& elements) {
    const auto array = SrNew<ScOSIArray>();
    for (const ScriptValue& element : elements) array->push_back(element.mValue->Duplicate());
    return array;
}

// EXPECT_TRUE records a failure but does not return, so the value is still read as an integer
// afterwards. Number and Text go on in the same way.
std::int32_t ScriptValue::Integer() const {
    EXPECT_TRUE(mValue->IsInteger()) << *this;
    return mValue->AsInteger();
}

float ScriptValue::Number() const {
    EXPECT_TRUE(mValue->IsInteger() || mValue->IsFloat()) << *this;
    return mValue->AsNumber();
}

std::string ScriptValue::Text() const {
    EXPECT_TRUE(mValue->IsString()) << *this;
    return std::string(mValue->AsText());
}

ScriptValues ScriptValue::Elements() const {
    ScriptValues elements;
    if (const ScOSIArray* array = As<ScOSIArray>()) {
        // No machine is passed on, so string ids inside an array are looked up in the main one.
        for (const ScOSIVariant& element : *array) elements.push_back(Borrow(element));
    } else {
        ADD_FAILURE() << *this << " is not an array";
    }
    return elements;
}

// Types are compared first, so the readers below meet the type they expect and a mismatch gives
// false, not a test failure.
bool ScriptValue::operator==(const ScriptValue& other) const {
    if (mValue->Type() != other.mValue->Type()) return false;
    switch (mValue->Type()) {
    case OSI_TYPE_FLOAT: return Number() == other.Number();
    case OSI_TYPE_DYNAMIC_STRING: return Text() == other.Text();
    case OSI_TYPE_ARRAY: return Elements() == other.Elements();
    default: return mValue->Payload() == other.mValue->Payload();
    }
}

std::ostream& operator<<(std::ostream& stream, const ScriptValue& value) {
    const ScOSIVariant& variant = value.Variant();
    switch (variant.Type()) {
    case OSI_TYPE_NOTHING: return stream << "nothing";
    case OSI_TYPE_INTEGER: return stream << value.Integer();
    case OSI_TYPE_FLOAT: return stream << testing::PrintToString(value.Number()) << 'f';
    case OSI_TYPE_DYNAMIC_STRING: return stream << testing::PrintToString(value.Text());
    case OSI_TYPE_ARRAY: return stream << testing::PrintToString(value.Elements());
    default: return stream << "<type " << variant.Type() << ": " << variant.Payload() << '>';
    }
}
