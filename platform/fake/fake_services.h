#pragma once
// The fake of every platform service, with one journal shared by all of them.

#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_foreign_windows.h"
#include "platform/fake/fake_housekeeping.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_network.h"
#include "platform/fake/fake_power.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_screen.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_single_instance.h"
#include "platform/fake/fake_sound_recorder.h"
#include "platform/fake/fake_system_volume.h"
#include "platform/services.h"

#include <initializer_list>

namespace platform {

struct FakeServices {
  FakeJournal journal;
  FakeShell shell;
  FakeInput input;
  FakeClipboard clipboard;
  FakeForeignWindows foreignWindows;
  FakeSystemVolume volume;
  FakePower power;
  FakeScreen screen;
  FakeDesktop desktop;
  FakeHousekeeping housekeeping;
  FakeNetwork network;
  FakeProcesses processes;
  FakeRegistry registry;
  FakeSingleInstance singleInstance;
  FakeSoundRecorder recorder;
  FakeClock clock;

  FakeServices() {
    for (JournalingFake* fake : std::initializer_list<JournalingFake*>{
             &shell, &input, &clipboard, &foreignWindows, &volume, &power, &screen, &desktop,
             &housekeeping, &registry, &recorder})
      fake->journal = &journal;
  }
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  Services services() {
    return {shell,  input,   clipboard,    foreignWindows, volume,    power,
            screen, desktop, housekeeping, network,        processes, registry, singleInstance, recorder, clock};
  }
};

} // namespace platform
