#include "tests/support/Graphics.h"

#include "engine/render/driver/SfGraphicsDriver.h"

void StartGraphicsDriver() {
    static char sFrameBuffers[2];  // their addresses only name them
    ScGraphicsDriver::InitVideoMode();
    ScGraphicsDriver::SetFrameBuffers(&sFrameBuffers[0], &sFrameBuffers[1]);
    ScGraphicsDriver::Init();
    ScGraphicsDriver::SwapBuffers();  // the first frame is blanked
}
