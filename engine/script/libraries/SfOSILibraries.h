// The small libraries of native functions that every script can call. Each is bound in an SfOSIExt file of its own.
#pragma once

// A start-up function. It registers "Debug".
void InitSLOSIDebug(bool stop);

void SrRegisterFoundationLibrary();
void SrRegisterRandomLibrary();
void SrRegisterStringLibrary();
void SrRegisterSplineLibrary();
void SrRegisterFileLibrary();
