/*
 * Sends queued reports to the script; a counter names the victim first, because there it is the
 * one who acted.
 */
#include "game/combat/attacks/GfAttackReport.h"

#include "game/shell/GfEvents.h"

constinit ScHeapVector<GcAttackReport> GcAttackReport::sAttackReports;

void GcAttackReport::Fire() const {
    if (mCountered) {
        GrSendEvent(GeEvent::kCountered, mVictim, mAttacker);
    } else {
        GrSendEvent(GeEvent::kAttackHit, mAttacker, mVictim, mBlocked, mValues[0], mValues[1], mValues[2], mValues[3],
                    mInfo);
    }
}
