#pragma once

#include "engine/foundation/core/SfReferenceCountable.h"

class GcCharacter;

// What a character shares with the links to it. It lives until the last of them is gone.
struct GcCharacterAnchor : SxReferenceCountable {
    explicit GcCharacterAnchor(GcCharacter* owner) : character(owner) {}

    GcCharacter* character = nullptr;  // null once it is removed or destroyed
};

// A pointer to a character that does not keep it alive, and reads null once the character is removed or destroyed.
// Scripts remove characters at any moment: after a call that may reach the script, test the link again, or else hold
// the character in an ScAutoRefPtr. Links compare as the pointers that they read as.
class GcCharacterLink {
public:
    constexpr GcCharacterLink() = default;
    GcCharacterLink(GcCharacter* character);

    GcCharacter* Get() const { return mAnchor ? mAnchor->character : nullptr; }
    operator GcCharacter*() const { return Get(); }
    GcCharacter* operator->() const { return Get(); }
    GcCharacter& operator*() const { return *Get(); }

private:
    ScAutoRefPtr<GcCharacterAnchor> mAnchor;
};

// The character's end of its links.
class GcCharacterLinkTarget {
public:
    explicit GcCharacterLinkTarget(GcCharacter* owner) : mAnchor(SrNew<GcCharacterAnchor>(owner)) {}
    GcCharacterLinkTarget(const GcCharacterLinkTarget&) = delete;
    GcCharacterLinkTarget& operator=(const GcCharacterLinkTarget&) = delete;
    ~GcCharacterLinkTarget() { Cut(); }

    // For good: links that are made later read null too.
    void Cut() { mAnchor->character = nullptr; }
    bool IsCut() const { return mAnchor->character == nullptr; }

private:
    friend GcCharacterLink;

    ScAutoRefPtr<GcCharacterAnchor> mAnchor;
};
