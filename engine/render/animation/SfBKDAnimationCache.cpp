// Animation files parked in auxiliary memory. A transfer is over as soon as it is posted, so nothing here waits, and
// nothing runs in an interrupt.
#include <algorithm>
#include <charconv>

#include "engine/foundation/audio/SfAudioMemory.h"
#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/files/SfFile.h"
#include "engine/render/animation/SfBKDAnimationStub.h"
#include "platform/AR.h"

namespace {

constexpr std::size_t kMaxEntries = 1900;
// Further requests are parsed at once, not queued.
constexpr std::size_t kMaxRequests = 20;

constexpr std::uint32_t kFirstAramAddress = 0x4000;
// The first address is a multiple of this and sizes are rounded up to it, so each file starts on a
// unit.
constexpr std::uint32_t kAramUnit = 64;

constexpr float kStubRotationScale = 32768;
// Distances are kept in tenths: 12.34 is stored as 123 and comes back as about 12.3. Beyond
// roughly 3276 either way the stored number wraps.
constexpr float kStubTranslationScale = 10;

// The next free address. It only rises until the cache is flushed, as entries are not removed
// singly.
std::uint32_t sTopAramMemory = kFirstAramAddress;

// A file always leaves at least one spare byte in its last unit.
std::size_t GetAramSize(std::size_t fileSize) { return (fileSize / kAramUnit + 1) * kAramUnit; }

bool IsNeverCached(ScIdentifier key) { return key.Character(1) == 'c'; }

// One run of numbered animations is common to all characters, whatever letter stands before the number.
ScIdentifier GetStoredKey(ScIdentifier key) {
    constexpr std::uint32_t kFirstShared = 326;
    constexpr std::uint32_t kLastShared = 413;
    const char digits[] = {key.Character(1), key.Character(2), key.Character(3)};
    std::uint32_t number = 0;
    // \"a330\" and \"b330\" both give 330 and share one key. If no digit follows the letter, the
    // number stays 0 and the key is kept as it is.
    std::from_chars(std::begin(digits), std::end(digits), number);  // fewer than three digits stay below the run
    return number >= kFirstShared && number <= kLastShared ? ScIdentifier(number) : key;
}

void RequestToAram(ScFileData& file, std::uint32_t aramAddress) {
    ARQPostRequest({.direction = ARQDirection::kToAram, .memory = file.WritableBytes(), .aramAddress = aramAddress},
                   nullptr);
}

}  // namespace

// A file that has come back from auxiliary memory and waits to be parsed.
struct ScBKDAnimation::StAramRequest {
    // This reference keeps the animation alive until the request is processed, even if its users
    // have let go.
    ScAutoRefPtr<ScBKDAnimation> animation;
    ScHeapVector<std::uint8_t> file;
};

constinit ScHeapVector<ScAutoRefPtr<ScBKDAnimation::AramAnimEntry>> ScBKDAnimation::mAramAnimCache;
constinit ScHeapVector<ScBKDAnimation::StAramRequest> ScBKDAnimation::sAnimRequestsFrom;

void ScBKDAnimation::AramAnimEntry::SetStubPose(std::size_t bone, const StBonePose& pose) {
    // A part of exactly 1 wraps to -1, which is the same rotation.
    const auto part = [](float value) { return SrWrap<std::int16_t>(value * kStubRotationScale); };
    const auto distance = [](float value) { return SrWrap<std::int16_t>(value * kStubTranslationScale); };
    const auto& [q, t] = pose;
    stubPose[bone] = {{part(q.x), part(q.y), part(q.z), part(q.w)}, {distance(t.x), distance(t.y), distance(t.z)}};
}

StBonePose ScBKDAnimation::AramAnimEntry::GetStubPose(std::size_t bone) const {
    // The stub covers fewer bones than an animation can have. Bones 100 to 109 stay neutral until
    // the file has been parsed.
    if (bone >= kStubBones) return {};
    const auto part = [&](int i) { return stubPose[bone].rotation[i] / kStubRotationScale; };
    const auto distance = [&](int i) { return stubPose[bone].translation[i] * (1 / kStubTranslationScale); };
    return {{part(0), part(1), part(2), part(3)}, {distance(0), distance(1), distance(2)}};
}

ScIdentifier ScBKDAnimation::GetCacheKey(std::string_view path) {
    char code[5] = {};
    // For \"motion/a330_run.bkd\" the code is \"a330\". Without a slash, rfind gives the largest
    // size_t, and adding 1 wraps to 0. The array's fifth character stays zero and ends the string.
    path.copy(code, 4, path.rfind('/') + 1);  // from 0 if there is no folder
    return ScIdentifier(code);
}

std::int32_t ScBKDAnimation::FindAnimStub(ScIdentifier key) {
    if (IsNeverCached(key)) return kNeverCached;
    // Lookup and storage both go through GetStoredKey, or the shared run would be missed. The
    // index holds until a flush, since entries are only appended.
    const auto entry = std::ranges::find(mAramAnimCache, GetStoredKey(key), &AramAnimEntry::key);
    return entry != mAramAnimCache.end() ? static_cast<std::int32_t>(entry - mAramAnimCache.begin()) : kNotCached;
}

void ScBKDAnimation::PreCache(std::string_view path) {
    const ScIdentifier key = GetCacheKey(path);
    // This covers an entry that exists as well as a key that is never cached.
    if (FindAnimStub(key) != kNotCached || mAramAnimCache.size() == kMaxEntries) return;

    ScFileData file = FileLoad(path);
    // 100 bytes take 128, and so do 64, because of the spare byte.
    const std::size_t aramSize = GetAramSize(file.Size());
    // Testing against the room that is left keeps cached files below the sound memory.
    if (!file || aramSize > kSoundAramStart - sTopAramMemory) return;

    // Parsing first keeps a damaged file out of the cache and supplies the tracks from which the
    // stub is sampled.
    ScBKDAnimation animation;
    if (!animation.LoadPreppedFromMemory(file.Bytes())) return SrRefuseFile(path);

    const ScAutoRefPtr<AramAnimEntry> entry = animation.CreateAnimStub(key);
    entry->aramAddress = sTopAramMemory;
    // The true size, not the rounded one, so that a later fetch gives the parser just the file's
    // bytes.
    entry->size = static_cast<std::uint32_t>(file.Size());
    RequestToAram(file, entry->aramAddress);
    // The top moves only for a file that has been accepted, so a refused one leaves no hole.
    sTopAramMemory += static_cast<std::uint32_t>(aramSize);
    mAramAnimCache.push_back(entry);
}

ScAutoRefPtr<ScBKDAnimation::AramAnimEntry> ScBKDAnimation::CreateAnimStub(ScIdentifier key) {
    auto entry = SrNew<AramAnimEntry>();
    entry->key = GetStoredKey(key);
    entry->length = mLength;
    // Frame 0 of each bone is what shows while a fetched copy is pending.
    for (std::size_t bone = 0; bone < AramAnimEntry::kStubBones; ++bone)
        entry->SetStubPose(bone, GetTrackPose(bone, 0));
    return entry;
}

void ScBKDAnimation::RequestFromAram(std::int32_t entryIndex) {
    // While this is set, PlayPhase1 uses the stub. The length is copied at once, so callers can
    // time the animation before it is parsed.
    mPendingEntry = mAramAnimCache[entryIndex];
    mLength = mPendingEntry->length;
    mLoaded = true;

    // The bytes are fetched now and only the parsing waits. A flush before the next
    // ProcessAramAnimRequests, and new files written over the same addresses, therefore cannot
    // disturb this request.
    ScHeapVector<std::uint8_t> file(mPendingEntry->size);
    ARQPostRequest({.direction = ARQDirection::kFromAram, .memory = file, .aramAddress = mPendingEntry->aramAddress},
                   nullptr);
    if (sAnimRequestsFrom.size() < kMaxRequests) {
        sAnimRequestsFrom.push_back({this, std::move(file)});
    } else {
        // With 20 requests waiting, the 21st is parsed here and the animation is not left pending.
        FinishAramRequest(file);
    }
}

void ScBKDAnimation::FinishAramRequest(std::span<const std::uint8_t> file) {
    LoadPreppedFromMemory(file);
    // Lets go of the stub after parsing, so PlayPhase1 turns to the tracks. After a flush this may
    // be the entry's last reference.
    mPendingEntry = nullptr;
}

void ScBKDAnimation::ProcessAramAnimRequests() {
    for (const auto& [animation, file] : sAnimRequestsFrom) {
        // The request itself holds one reference, so a count of 1 means that nobody else wants the
        // animation and parsing it would be wasted work.
        const bool stillWanted = animation->GetReferenceCount() > 1;
        if (stillWanted) animation->FinishAramRequest(file);
    }
    // Drops the requests' references, which destroys the animations that were skipped above.
    sAnimRequestsFrom.clear();
}

void ScBKDAnimation::FlushAramAnimCache() {
    mAramAnimCache.clear();
    // Later files overwrite the old ones from the start. Pending animations still hold their
    // entries and already have their bytes.
    sTopAramMemory = kFirstAramAddress;
}
