// The timed events that animations carry.
#pragma once

#include <array>
#include <cstdint>

#include "engine/foundation/core/SfIdentifier.h"

struct _GcAnimationEvent {
    ScIdentifier type;
    float time = 0;  // seconds from the start of the animation
    std::array<std::uint32_t, 5> parameters{};
};

// The types, with their parameters. A type without a handler goes to the script.
inline constexpr ScIdentifier Morph_Event("mrph");  // has no handler
inline constexpr ScIdentifier SwitchFace_Event("swfc");
inline constexpr ScIdentifier Grab_Event("Egrb");
inline constexpr ScIdentifier Throw_Event("Ethr");
inline constexpr ScIdentifier Guided_Throw_Event("Egth");
inline constexpr ScIdentifier Plant_Event("Eplt");
inline constexpr ScIdentifier Model_Show_Event("Emsh");                  // sub-model
inline constexpr ScIdentifier Model_Hide_Event("Emhi");                  // sub-model
inline constexpr ScIdentifier Activate_Character_Flags_Event("Eacf");    // mask, word
inline constexpr ScIdentifier Deactivate_Character_Flags_Event("Edcf");  // mask, word
inline constexpr ScIdentifier Toggle_Character_Flags_Event("Etcf");      // mask, word
inline constexpr ScIdentifier Activate_Spheres_Event("Eacs");            // up to five bones
inline constexpr ScIdentifier Deactivate_Spheres_Event("Edcs");          // up to five bones
inline constexpr ScIdentifier Activate_All_Spheres_Event("Eaas");
inline constexpr ScIdentifier Deactivate_All_Spheres_Event("Edas");
inline constexpr ScIdentifier Transparency_Event("Etrn");                // the value, as an integer
inline constexpr ScIdentifier Sound_Effect_Event("Esnd");                // row of the sound table
inline constexpr ScIdentifier Motion_Blur_Start_Event("Embs");           // bone, material, offset, milliseconds, offset
inline constexpr ScIdentifier Motion_Blur_End_Event("Embe");             // bone
inline constexpr ScIdentifier No_Bones_Motion_Blur_Start_Event("Enbs");  // material, milliseconds, two heights
inline constexpr ScIdentifier No_Bones_Motion_Blur_End_Event("Enbe");
inline constexpr ScIdentifier Activate_All_Character_Collisions_Event("Eaac");
inline constexpr ScIdentifier Deactivate_All_Character_Collisions_Event("Edac");
