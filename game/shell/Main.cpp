/*
 * Powers the platform on, starts the engine, then enters the game.
 */
#include "game/shell/GfAppMain.h"
#include "game/shell/GfStartup.h"
#include "platform/Console.h"

int main(int argc, char** argv) {
    platform::PowerOn(platform::ParseOptions(argc, argv));
    GrStartUp();
    AppMain();
}
