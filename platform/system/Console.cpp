/*
 * Runs the console from power-on to switch-off. PowerOn attaches the devices, and from then on
 * each Retrace passes through them in order of attachment, hands out the scripted events that are
 * due and pumps the host's. Events reach devices by Dispatch, whether they come from the file,
 * from ScheduleEvent or from ApplyEvent, which does not wait for a retrace. Switching off, failing
 * and restarting all close the devices first.
 */
#include "platform/Console.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/audio/Speakers.h"
#include "platform/card/Cards.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Pads.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Disc.h"
#include "platform/system/Drive.h"
#include "platform/system/Power.h"
#include "platform/system/ResetButton.h"
#include "platform/system/Video.h"
#include "platform/system/Window.h"

namespace platform {
namespace {

Options sOptions;
std::vector<Device*> sDevices;
std::multimap<std::uint32_t, Event> sEvents;  // yet to happen, by retrace
std::uint32_t sRetraceCount = 0;
bool sSwitchOffRequested = false;

void Dispatch(const Event& event) {
    for (Device* device : sDevices) device->OnEvent(event);
}

void DispatchDueEvents() {
    // An event scheduled for a retrace already past goes out at the next call. Each is removed
    // before its dispatch, so none is delivered twice.
    while (!sEvents.empty() && sEvents.begin()->first <= sRetraceCount) {
        Dispatch(sEvents.extract(sEvents.begin()).mapped());
    }
}

// A device is taken off the list before it closes, so that one which fails in closing still lets the others close.
void CloseDevices() {
    while (!sDevices.empty()) {
        Device* device = sDevices.back();
        sDevices.pop_back();
        device->OnSwitchOff();
    }
    CloseWindow();
    std::fflush(nullptr);
}

}  // namespace

void PowerOn(const Options& options) {
    sOptions = options;
    if (!options.events.empty()) {
        for (TimedEvent& line : ReadEventsFile(options.events)) sEvents.emplace(line.retrace, std::move(line.event));
    }
    InsertDisc(options.disc);
    OpenWindow(options.display);
    AttachScreen();
    AttachDrive();
    AttachResetButton();
    AttachCards();
    AttachSpeakers();
    AttachPads();
    if (!options.IsHeadless()) OpenGameControllers();

    // Started last, so that the time spent on opening the window and the devices does not count as
    // game time.
    if (!options.IsHeadless()) StartRealClock();
    // Events for retrace 0 would otherwise wait until retrace 1.
    DispatchDueEvents();
}

const Options& GetOptions() { return sOptions; }

void Attach(Device& device) {
    if (std::ranges::find(sDevices, &device) == sDevices.end()) sDevices.push_back(&device);
}

void Retrace() {
    ++sRetraceCount;
    RetraceVideo();
    for (Device* device : sDevices) device->OnRetrace();
    DispatchDueEvents();
    PumpHostEvents();

    if (sRetraceCount == sOptions.frames) RequestSwitchOff();
    // The request stays set, so a switch-off held up by a device that needs power is tried again
    // at each retrace.
    if (sSwitchOffRequested && std::ranges::none_of(sDevices, &Device::NeedsPower)) SwitchOff();
}

std::uint32_t RetraceCount() { return sRetraceCount; }

void ApplyEvent(std::string_view action) { Dispatch(ParseEvent(action)); }

void ScheduleEvent(std::uint32_t retrace, std::string_view action) { sEvents.emplace(retrace, ParseEvent(action)); }

void DispatchHostEvent(const SDL_Event& event) {
    for (Device* device : sDevices) device->OnHostEvent(event);
}

void RequestSwitchOff() { sSwitchOffRequested = true; }

void SwitchOff(ExitStatus status) {
    CloseDevices();
    // _Exit runs no destructors of static objects and flushes no streams, which is why
    // CloseDevices flushes them itself.
    std::_Exit(static_cast<int>(status));
}

void Fail(ExitStatus status, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    OSVReport(format, arguments);
    va_end(arguments);
    OSReport("\n");
    SwitchOff(status);
}

void Restart() {
    CloseDevices();
    std::vector<char*> arguments;
    for (std::string& argument : sOptions.commandLine) arguments.push_back(argument.data());
    // execvp needs a null pointer after the last argument. The other pointers lead into
    // sOptions.commandLine, which must stay unchanged until the call; it returns only if it fails.
    arguments.push_back(nullptr);
    execvp(sOptions.commandLine.at(0).c_str(), arguments.data());
    Fail(ExitStatus::kFailure, "Cannot restart: %s", std::strerror(errno));
}

}  // namespace platform
