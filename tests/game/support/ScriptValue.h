#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/script/SfOSIVariant.h"

class ScOSIVirtualMachine;

// A script's value in a test's hands. It is made from whatever CreateVariant takes, so a test can pass and expect plain
// values: EXPECT_EQ(Call("Half", 3.0f), 1.5f). Types must match: 1 is not 1.0f. It keeps an object alive.
class ScriptValue {
public:
    ScriptValue() = default;  // nothing

    template <class T>
    requires requires(const T& value) { CreateVariant(value); }
    ScriptValue(const T& value) : mValue(CreateVariant(value)) {}

    // Copies a value that stays its owner's. A string id takes its text from the machine, by default the main one.
    static ScriptValue Borrow(const ScOSIVariant& value, ScOSIVirtualMachine* machine = nullptr);

    static ScriptValue Array(const std::vector<ScriptValue>& elements);

    // Each of these fails the test for a value of another type.
    std::int32_t Integer() const;
    float Number() const;  // an integer will do
    std::string Text() const;
    std::vector<ScriptValue> Elements() const;

    // The native object, or null.
    template <class T>
    T* As() const {
        return mValue->As<T>();
    }

    const ScOSIVariant& Variant() const { return *mValue; }

    // Strings and arrays compare by what they hold, objects by identity.
    bool operator==(const ScriptValue& other) const;

private:
    ScOSIOwnedVariant mValue;
};

using ScriptValues = std::vector<ScriptValue>;

std::ostream& operator<<(std::ostream& stream, const ScriptValue& value);
