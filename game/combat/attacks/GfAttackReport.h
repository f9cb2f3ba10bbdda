#pragma once

#include "game/characters/GfCharacter.h"
#include "game/combat/attacks/GfAttackSpheres.h"
#include "game/combat/moves/GfReactions.h"

// A hit or a counter that the script is to hear of once the attack pass is over. It holds both characters, since the
// script's answer to an earlier report may remove them.
struct GcAttackReport {
    void Fire() const;

    static ScHeapVector<GcAttackReport> sAttackReports;

    bool mCountered = false;  // then only the two characters are reported
    ScAutoRefPtr<GcCharacter> mAttacker{};
    ScAutoRefPtr<GcCharacter> mVictim{};
    bool mBlocked = false;
    GsHitValues mValues{};
    ScAutoRefPtr<GcAttackCollisionInfo> mInfo{};
};
