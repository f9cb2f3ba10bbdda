#include "engine/script/SfOSIVariant.h"

#include "platform/OS.h"

namespace {

// The payload of a dynamic string. It has one owner, and it is sized for the heap's pool of strings.
class ScOSIString : public SxHeapObject {
public:
    explicit ScOSIString(std::string_view text)
        : mView(mCharacters, text.copy(mCharacters, ScOSIVariant::kMaxStringLength)) {
        mCharacters[mView.size()] = '\0';
    }
    ScOSIString(const ScOSIString&) = delete;

    std::string_view View() const { return mView; }

private:
    char mCharacters[ScOSIVariant::kMaxStringLength + 1];
    std::string_view mView;
};

static_assert(sizeof(ScOSIString) == 272);

const ScOSIString* StringOf(const ScOSIVariant& value) { return reinterpret_cast<const ScOSIString*>(value.Payload()); }

}  // namespace

ScOSIVariant ScOSIVariant::String(std::string_view text) {
    return {OSI_TYPE_DYNAMIC_STRING, new ScOSIString(text), nullptr};
}

ScOSIVariant ScOSIVariant::Counted(SeOSIType type, SxReferenceCountable* object) {
    if (!object) return {};
    if (type == OSI_TYPE_INVALID) OSPanic("An object of an unregistered class was handed to a script");
    object->AddReference();
    return {type, object, nullptr};
}

std::string_view ScOSIVariant::AsText() const {
    return mType == OSI_TYPE_DYNAMIC_STRING ? StringOf(*this)->View() : "";
}

void ScOSIVariant::Release() const {
    if (mType == OSI_TYPE_DYNAMIC_STRING) {
        delete StringOf(*this);
    } else {
        Referent()->RemoveReference();
    }
}

ScOSIVariant ScOSIVariant::DuplicateReference() const {
    return mType == OSI_TYPE_DYNAMIC_STRING ? String(AsText()) : Counted(mType, Referent());
}
