/*
 * Collects the contacts that scripts are to hear of and sends them later in one go. Add folds a
 * contact into a queued one of the same type and pair, or else appends it. FireAll takes the whole
 * queue and turns each report that still holds into a script event. Both work on the one list
 * below, which all characters share.
 */
#include "game/characters/director/GfCollisionReport.h"

#include <algorithm>
#include <utility>

#include "game/shell/GfEvents.h"

using enum GcCollisionReport::Type;

namespace {

constinit ScHeapVector<GcCollisionReport> sCollisionReports;

// A head contact keeps the lowest height, the others the highest: heights of 180 and 170 leave 170
// for a head and 180 for a landing.
void Merge(GcCollisionReport& queued, const GcCollisionReport& report) {
    queued.speed = std::max(queued.speed, report.speed);
    queued.height =
        report.type == kHead ? std::min(queued.height, report.height) : std::max(queued.height, report.height);
    queued.marked |= report.marked;
}

// While the script runs, a flag on the character tells it the kind of contact.
template <class... Values>
void SendFlagged(const GcCollisionReport& report, GeCharacterFlag flag, GeEvent event, Values... values) {
    report.character->SetFlag(flag);
    GrSendEvent(event, report.character, report.other, values...);
    report.character->ClearFlag(flag);
}

void Fire(const GcCollisionReport& report) {
    using enum GeCharacterFlag;
    switch (report.type) {
    case kSide: return SendFlagged(report, kReportingSide, GeEvent::kSideCollision, report.speed);
    case kLanding:
        return SendFlagged(report, kReportingLanding, GeEvent::kLandingCollision, report.height, report.speed,
                           report.marked);
    case kHead: return SendFlagged(report, kReportingHead, GeEvent::kHeadCollision, report.height, report.speed);
    case GcCollisionReport::Type::kSensor: return GrSendEvent(GeEvent::kSensorTouched, report.character, report.other);
    }
}

}  // namespace

void GcCollisionReport::Add(const GcCollisionReport& report) {
    for (GcCollisionReport& queued : sCollisionReports) {
        if (queued.type == report.type && queued.character == report.character && queued.other == report.other) {
            return Merge(queued, report);
        }
    }
    sCollisionReports.push_back(report);
}

void GcCollisionReport::FireAll() {
    // The queue is emptied before the first event goes out. A report that a script adds meanwhile
    // waits for the next call and cannot disturb this loop.
    for (const GcCollisionReport& report : std::exchange(sCollisionReports, {})) {
        // Tested just before each sending, because an earlier event in this loop may have removed
        // a character.
        const bool stale = report.character->IsRemoved() || (report.other && report.other->IsRemoved());
        if (!stale) Fire(report);
    }
}
