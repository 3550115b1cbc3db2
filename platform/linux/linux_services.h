/*
 * Holds one object of each service by value, so they are built together, live as long as this
 * object and are destroyed in reverse order of declaration. Callers reach them through services().
 */
#pragma once
// The Linux implementation of every platform service, built once by a program's composition
// root for the current user and the running executable.

#include "platform/linux/linux_clipboard.h"
#include "platform/linux/linux_desktop.h"
#include "platform/linux/linux_foreign_windows.h"
#include "platform/linux/linux_housekeeping.h"
#include "platform/linux/linux_input.h"
#include "platform/linux/linux_network.h"
#include "platform/linux/linux_power.h"
#include "platform/linux/linux_processes.h"
#include "platform/linux/linux_registry.h"
#include "platform/linux/linux_screen.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/linux_single_instance.h"
#include "platform/linux/linux_sound_recorder.h"
#include "platform/linux/linux_system_volume.h"
#include "platform/services.h"

namespace platform {

class LinuxServices : public SystemServices {
public:
  LinuxServices();
  LinuxServices(const LinuxServices&) = delete;
  LinuxServices& operator=(const LinuxServices&) = delete;

  Services services() override;

private:
  // Must stay ahead of the services: members are initialised in declaration order, whatever order
  // the constructor lists them in, and shell_, desktop_, housekeeping_, registry_ and recorder_
  // are built from it. Moved below them, it would be read before it exists.
  UserFolders folders_;
  LinuxShell shell_;
  LinuxInput input_;
  LinuxClipboard clipboard_;
  LinuxForeignWindows foreignWindows_;
  LinuxSystemVolume volume_;
  LinuxPower power_;
  LinuxScreen screen_;
  LinuxDesktop desktop_;
  LinuxHousekeeping housekeeping_;
  LinuxNetwork network_;
  LinuxProcesses processes_;
  LinuxRegistry registry_;
  LinuxSingleInstance singleInstance_;
  LinuxSoundRecorder recorder_;
  SystemClock clock_;
};

} // namespace platform
