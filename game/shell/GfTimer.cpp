/*
 * Counts script timers down and sends an event for each that runs out. While the list is being
 * walked, additions go to a second list and kills only set a flag, because growing or erasing the
 * list would invalidate the walk; both are settled afterwards.
 */
#include "game/shell/GfTimer.h"

#include "engine/script/SfOSIClass.h"
#include "game/shell/GfEvents.h"
#include "game/shell/GfScriptClasses.h"

constinit ScHeapVector<GcTimer::GsTimerRecord> GcTimer::sTimerEvents;
constinit ScHeapVector<GcTimer::GsTimerRecord> GcTimer::sTempTimerEvents;

void GcTimer::AddTimer(const ScOSIVariant& value, float delay, std::uint32_t id) {
    auto& timers = sInProcess ? sTempTimerEvents : sTimerEvents;
    timers.push_back({.value = ScOSIOwnedVariant(value.Duplicate()), .remaining = delay, .id = id});
}

void GcTimer::KillTimer(std::uint32_t id) {
    for (auto* timers : {&sTimerEvents, &sTempTimerEvents}) {
        for (GsTimerRecord& timer : *timers) timer.killed |= timer.id == id;
    }
    if (!sInProcess) RemoveKilled();
}

void GcTimer::Process(float time, float deltaTime) {
    sInProcess = true;
    for (GsTimerRecord& timer : sTimerEvents) {
        timer.remaining -= deltaTime;
        // A delay of 1 with steps of 0.4 fires on the third call. The flag is tested here so that
        // an event can still cancel a later timer of the same pass.
        if (timer.remaining <= 0 && !timer.killed) {
            timer.killed = true;
            GrSendEvent(GeEvent::kTimerExpired, timer.value.Take(), time);
        }
    }
    sInProcess = false;

    for (GsTimerRecord& timer : sTempTimerEvents) sTimerEvents.push_back(std::move(timer));
    sTempTimerEvents.clear();
    // Follows the merge, so a timer both added and killed during the walk goes too.
    RemoveKilled();
}

void GcTimer::RemoveKilled() {
    std::erase_if(sTimerEvents, [](const GsTimerRecord& timer) { return timer.killed; });
}

void GrRegisterTimer() {
    constexpr std::size_t kIdIsOptional = 1;
    ScOSIClass<>("GcTimer")
        .Function<&GcTimer::AddTimer>("AddTimer", kIdIsOptional)
        .Function<&GcTimer::KillTimer>("KillTimer");
}
