#include "engine/script/libraries/SfOSISavedValue.h"

#include <algorithm>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/files/SfByteFile.h"
#include "engine/script/SfOSIArray.h"
#include "engine/script/SfOSIObject.h"
#include "engine/script/SfOSIVM.h"

namespace {

bool HasWordBody(SeOSIType type) {
    return type == OSI_TYPE_INTEGER || type == OSI_TYPE_FLOAT || type == OSI_TYPE_COLOR5551 ||
           type == OSI_TYPE_COLOR8888;
}

// Values within values wait on a stack of the writer's own, not the host's, so any depth that the file holds is
// written. A value that contains itself never ends: it fills the file, and is refused with it.
class ValueWriter {
public:
    ValueWriter(StByteFile& file, const ScOSIVirtualMachine& machine) : mFile(file), mMachine(machine) {}

    void Write(const ScOSIVariant& value) {
        Begin(value);
        while (!mOpen.empty() && !mFile.incomplete) {
            const Container open = mOpen.back();
            if (open.next == open.count) {
                mOpen.pop_back();
                continue;
            }
            ++mOpen.back().next;
            if (open.object) Text(open.object->GetPropertyNameFromIndex(open.next));
            Begin(open.object ? open.object->GetPropertyFromIndex(open.next) : (*open.array)[open.next]);
        }
    }

private:
    // An array or an object whose values are being written.
    struct Container {
        ScOSIObject* object = nullptr;
        const ScOSIArray* array = nullptr;
        std::size_t count = 0;
        std::size_t next = 0;
    };

    // Writes all of a plain value, and the head of an array or object.
    void Begin(const ScOSIVariant& value) {
        if (ScOSIObject* object = value.As<ScOSIObject>()) {
            Word(OSI_TYPE_OBJECT);
            Text(object->GetClassName());
            Word(static_cast<std::uint16_t>(object->GetNumberOfProperties()));
            mOpen.push_back({.object = object, .count = object->GetNumberOfProperties()});
        } else if (const ScOSIArray* array = value.As<ScOSIArray>()) {
            Word(OSI_TYPE_ARRAY);
            Long(static_cast<std::uint32_t>(array->size()));
            mOpen.push_back({.array = array, .count = array->size()});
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

    void Text(std::string_view text) {
        constexpr std::uint8_t kTerminator[] = {0};
        Write_Text(mFile, text.substr(0, text.find('\0')));
        Write_Byte(mFile, kTerminator);
    }

    void Word(std::uint16_t word) { Write_Word(mFile, {&word, 1}); }
    void Long(std::uint32_t word) { Write_Long(mFile, {&word, 1}); }

    StByteFile& mFile;
    const ScOSIVirtualMachine& mMachine;
    ScHeapVector<Container> mOpen;
};

// As the writer, the reader keeps the arrays and objects that it is filling on a stack of its own.
class ValueReader {
public:
    ValueReader(StByteFile& file, const ScOSIVirtualMachine& machine)
        : mFile(file), mMachine(machine), mElementsLeft(std::max(file.size, kByteFileCapacity) / sizeof(SeOSIType)) {}

    ScOSIOwnedVariant Read() {
        ScOSIOwnedVariant result;
        Begin(&result.Slot());
        while (!mOpen.empty()) {
            Container& open = mOpen.back();
            if (open.left == 0 || At_Eof(mFile)) {
                Container full = std::move(open);
                mOpen.pop_back();
                Deliver(full.destination, std::move(full.value));
                continue;
            }
            --open.left;
            if (ScOSIArray* array = open.value->As<ScOSIArray>()) {
                Begin(&(*array)[open.next++]);
            } else {
                const std::uint16_t memberId = mMachine.GetScript().FindMemberID(Text());
                ScOSIObject* const object = open.value->As<ScOSIObject>();
                Begin(object ? object->GetProperty(memberId) : nullptr);
            }
        }
        return result;
    }

private:
    // An array or object being filled, or nothing for an object of a class that the image lacks.
    struct Container {
        ScOSIOwnedVariant value;
        ScOSIVariant* destination = nullptr;  // where it goes once it is full; null if it is dropped
        std::size_t left = 0;                 // values still to read
        std::size_t next = 0;                 // the element they go to
    };

    // Reads all of a plain value, and the head of an array or object. A property that the class lacks has no
    // destination.
    void Begin(ScOSIVariant* destination) {
        const SeOSIType type{Word(OSI_TYPE_NOTHING)};
        switch (type) {
        case OSI_TYPE_OBJECT: return OpenObject(destination);
        case OSI_TYPE_ARRAY: return OpenArray(destination);
        case OSI_TYPE_DYNAMIC_STRING: return Deliver(destination, ScOSIOwnedVariant(ScOSIVariant::String(Text())));
        default: return Deliver(destination, HasWordBody(type) ? Plain(type) : ScOSIOwnedVariant());
        }
    }

    static void Deliver(ScOSIVariant* destination, ScOSIOwnedVariant value) {
        if (destination) std::swap(*destination, value.Slot());
    }

    ScOSIOwnedVariant Plain(SeOSIType type) {
        std::uint32_t word = 0;
        return Read_Long(mFile, {&word, 1}) ? ScOSIOwnedVariant({type, word}) : ScOSIOwnedVariant();
    }

    // The properties of an unknown class are read all the same, to get past them.
    void OpenObject(ScOSIVariant* destination) {
        const std::uint16_t classIndex = mMachine.GetScript().FindClassID(Text());
        ScOSIOwnedVariant object;
        if (classIndex != ScOSIScript::kNotFound) object.Reset(mMachine.ConstructObject(classIndex));
        const std::uint16_t storedCount = Word(0);
        mOpen.push_back({.value = std::move(object), .destination = destination, .left = storedCount});
    }

    void OpenArray(ScOSIVariant* destination) {
        std::uint32_t storedCount = 0;
        Read_Long(mFile, {&storedCount, 1});
        const auto array = SrNew<ScOSIArray>(std::min<std::size_t>(storedCount, mElementsLeft));
        mElementsLeft -= array->size();
        mOpen.push_back(
            {.value = ScOSIOwnedVariant(CreateVariant(array)), .destination = destination, .left = array->size()});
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
    ScHeapVector<Container> mOpen;
};

}  // namespace

void SrPutVariantToBuffer(StByteFile& file, const ScOSIVariant& value, const ScOSIVirtualMachine& machine) {
    ValueWriter(file, machine).Write(value);
}

ScOSIOwnedVariant SrGetVariantFromBuffer(StByteFile& file, const ScOSIVirtualMachine& machine) {
    return ValueReader(file, machine).Read();
}
