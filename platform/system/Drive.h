#pragma once

namespace platform {

// Lets the clock turn the drive, and the events file work its lid.
void AttachDrive();

}  // namespace platform
