#pragma once
// Every operating-system service a program uses, handed down from its composition root.

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/foreign_windows.h"
#include "platform/housekeeping.h"
#include "platform/input.h"
#include "platform/network.h"
#include "platform/power.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "platform/single_instance.h"
#include "platform/sound_recorder.h"
#include "platform/system_volume.h"

#include <memory>

namespace platform {

struct Services {
  Shell& shell;
  Input& input;
  Clipboard& clipboard;
  ForeignWindows& foreignWindows;
  SystemVolume& volume;
  Power& power;
  Screen& screen;
  Desktop& desktop;
  Housekeeping& housekeeping;
  Network& network;
  Processes& processes;
  Registry& registry;
  SingleInstance& singleInstance;
  SoundRecorder& recorder;
  Clock& clock;
};

// The services of the system this build is for, set up once by a composition root for the
// current user and the running executable.
class SystemServices {
public:
  virtual ~SystemServices() = default;
  virtual Services services() = 0;
};

std::unique_ptr<SystemServices> createSystemServices();

} // namespace platform
