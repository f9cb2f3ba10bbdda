// What the grab button does: it lets go, steals, grabs, picks up, hangs or climbs, by what is within reach.
#pragma once

class GcCharacter;

struct GsGrabOutcome {
    bool holdsStill = false;   // the stick is ignored in this step
    bool startedMove = false;  // so the transition rows are not tried
};

// Sets the key action that tells what it did, and may raise script events.
GsGrabOutcome GrPressGrabButton(GcCharacter& character);
