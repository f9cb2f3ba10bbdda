#include "engine/script/SfOSIVariant.h"

#include "engine/foundation/memory/SfAllocator.h"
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

constexpr std::size_t kStringPoolBlockSize = 272;
static_assert(sizeof(ScOSIString) == kStringPoolBlockSize);

const ScOSIString* StringAt(std::uintptr_t payload) { return reinterpret_cast<const ScOSIString*>(payload); }

// Freeing an object releases the values in it, and a script can chain objects without limit. Beyond this depth the rest
// of a chain waits for the outermost release, which spares the host's stack.
constexpr int kMaxReleaseDepth = 64;
int sReleaseDepth = 0;
ScHeapVector<SxReferenceCountable*> sPostponedReleases;

[[gnu::noinline]] void RemoveLastReference(SxReferenceCountable* object) {
    if (sReleaseDepth == kMaxReleaseDepth) return sPostponedReleases.push_back(object);

    ++sReleaseDepth;
    object->RemoveReference();
    while (sReleaseDepth == 1 && !sPostponedReleases.empty()) {
        object = sPostponedReleases.back();
        sPostponedReleases.pop_back();
        object->RemoveReference();
    }
    --sReleaseDepth;
}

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
    return Type() == OSI_TYPE_DYNAMIC_STRING ? StringAt(mPayload)->View() : "";
}

void ScOSIVariant::Release(SeOSIType type, std::uintptr_t payload) {
    if (type == OSI_TYPE_DYNAMIC_STRING) {
        delete StringAt(payload);
    } else if (auto* object = reinterpret_cast<SxReferenceCountable*>(payload); object->GetReferenceCount() > 1) {
        object->RemoveReference();
    } else {
        RemoveLastReference(object);
    }
}

ScOSIVariant ScOSIVariant::DuplicateString() const { return String(AsText()); }
