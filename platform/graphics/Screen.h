// The television: shows at each retrace what the video interface has latched, in the window if there is one.
#pragma once

#include "platform/graphics/Image.h"

namespace platform {

// At power-on, once the window is there.
void AttachScreen();

// The last picture shown: 640 x 480 when headless, else as large as in the window. Black with --no-video.
Image ShownPicture();

}  // namespace platform
