#include "engine/script/libraries/SfOSISavedValue.h"

#include <algorithm>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/files/SfByteFile.h"
#include "engine/script/SfOSIArray.h"
#include "engine/script/SfOSIObject.h"
#include "engine/script/SfOSIVM.h"

namespace {

// Of arrays and objects within each other. It keeps a cycle, or a damaged file, from using up the stack.
constexpr int kMaxDepth = 1000;

bool HasWordBody(SeOSIType type) {
    return type == OSI_TYPE_INTEGER || type == OSI_TYPE_FLOAT || type == OSI_TYPE_COLOR5551 ||
           type == OSI_TYPE_COLOR8888;
}

class ValueWriter {
public:
    ValueWriter(StByteFile& file, const ScOSIVirtualMachine& machine) : mFile(file), mMachine(machine) {}

    void Value(const ScOSIVariant& value, int depth) {
        if (depth > kMaxDepth) mFile.incomplete = true;
        if (mFile.incomplete) return;

        if (ScOSIObject* object = value.As<ScOSIObject>()) {
            Object(*object, depth);
        } else if (const ScOSIArray* array = value.As<ScOSIArray>()) {
            Array(*array, depth);
        } else if (value.IsString()) {
            Word(OSI_TYPE_DYNAMIC_STRING);
            Text(mMachine.TextOf(value));
        } else if (HasWordBody(value.Type())) {
            Word(value.Type());
            Long(value.Word());
        } else {
            Word(OSI_TYPE_NOTHING);
        }
    }

private:
    void Object(ScOSIObject& object, int depth) {
        Word(OSI_TYPE_OBJECT);
        Text(object.GetClassName());
        Word(static_cast<std::uint16_t>(object.GetNumberOfProperties()));
        for (std::size_t i = 0; i < object.GetNumberOfProperties(); ++i) {
            Text(object.GetPropertyNameFromIndex(i));
            Value(object.GetPropertyFromIndex(i), depth + 1);
        }
    }

    void Array(const ScOSIArray& array, int depth) {
        Word(OSI_TYPE_ARRAY);
        Long(static_cast<std::uint32_t>(array.size()));
        for (const ScOSIVariant& element : array) Value(element, depth + 1);
    }

    void Text(std::string_view text) {
        constexpr std::uint8_t kTerminator[] = {0};
        Write_Text(mFile, text.substr(0, text.find('\0')));
        Write_Byte(mFile, kTerminator);
    }

    void Word(std::uint16_t word) { Write_Word(mFile, {&word, 1}); }
    void Long(std::uint32_t word) { Write_Long(mFile, {&word, 1}); }

    StByteFile& mFile;
    const ScOSIVirtualMachine& mMachine;
};

class ValueReader {
public:
    ValueReader(StByteFile& file, const ScOSIVirtualMachine& machine)
        : mFile(file), mMachine(machine), mElementsLeft(std::max(file.size, kByteFileCapacity) / sizeof(SeOSIType)) {}

    ScOSIOwnedVariant Value(int depth) {
        if (depth > kMaxDepth) mFile.position = mFile.size;
        const SeOSIType type{Word(OSI_TYPE_NOTHING)};
        switch (type) {
        case OSI_TYPE_OBJECT: return Object(depth);
        case OSI_TYPE_ARRAY: return Array(depth);
        case OSI_TYPE_DYNAMIC_STRING: return ScOSIOwnedVariant(ScOSIVariant::String(Text()));
        default: return HasWordBody(type) ? Plain(type) : ScOSIOwnedVariant();
        }
    }

private:
    ScOSIOwnedVariant Plain(SeOSIType type) {
        std::uint32_t word = 0;
        return Read_Long(mFile, {&word, 1}) ? ScOSIOwnedVariant({type, word}) : ScOSIOwnedVariant();
    }

    // The properties of an unknown class are read all the same, to get past them.
    ScOSIOwnedVariant Object(int depth) {
        const ScOSIScript& script = mMachine.GetScript();
        const std::uint16_t classIndex = script.FindClassID(Text());
        ScOSIOwnedVariant result;
        if (classIndex != ScOSIScript::kNotFound) result.Reset(mMachine.ConstructObject(classIndex));
        ScOSIObject* const object = result->As<ScOSIObject>();

        for (std::uint16_t left = Word(0); left > 0 && !At_Eof(mFile); --left) {
            const std::uint16_t memberId = script.FindMemberID(Text());
            ScOSIOwnedVariant value = Value(depth + 1);
            ScOSIVariant* const property = object ? object->GetProperty(memberId) : nullptr;
            if (property) std::swap(*property, value.Slot());
        }
        return result;
    }

    ScOSIOwnedVariant Array(int depth) {
        std::uint32_t storedCount = 0;
        Read_Long(mFile, {&storedCount, 1});
        const auto array = SrNew<ScOSIArray>(std::min<std::size_t>(storedCount, mElementsLeft));
        mElementsLeft -= array->size();
        for (ScOSIVariant& element : *array) element = Value(depth + 1).Take();
        return ScOSIOwnedVariant(CreateVariant(array));
    }

    ScNameString Text() {
        ScNameString text;
        Read_Text(mFile, text, '\0');
        return text;
    }

    std::uint16_t Word(std::uint16_t ifMissing) {
        std::uint16_t word = ifMissing;
        Read_Word(mFile, {&word, 1});
        return word;
    }

    StByteFile& mFile;
    const ScOSIVirtualMachine& mMachine;
    std::size_t mElementsLeft = 0;  // for all arrays together: each element of a sound file takes at least its tag
};

}  // namespace

void SrPutVariantToBuffer(StByteFile& file, const ScOSIVariant& value, const ScOSIVirtualMachine& machine) {
    ValueWriter(file, machine).Value(value, 0);
}

ScOSIOwnedVariant SrGetVariantFromBuffer(StByteFile& file, const ScOSIVirtualMachine& machine) {
    return ValueReader(file, machine).Value(0);
}
