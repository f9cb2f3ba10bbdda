// The identifiers that name controllers, and that say where their input goes.
#pragma once

#include "engine/foundation/core/SfIdentifier.h"

inline constexpr ScIdentifier kControllerOne("cnt1");
inline constexpr ScIdentifier kControllerEight("cnt8");  // the six between them count up
inline constexpr ScIdentifier kNewController("Ncnt");    // one that has no logical number yet

inline constexpr ScIdentifier kNoInput("none");
inline constexpr ScIdentifier kInputToScript("scrp");
inline constexpr ScIdentifier kNormalInput("ninp");
inline constexpr ScIdentifier kAIInput("aiin");
inline constexpr ScIdentifier kStaticObjInput("stic");
inline constexpr ScIdentifier kLoopInput("loop");

inline constexpr ScIdentifier kEventContextProvider("evCP");
inline constexpr ScIdentifier kEventInput("evIn");
