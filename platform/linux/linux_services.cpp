/*
 * Builds the Linux services from the current user's folders and the program folder, then lists
 * them in services(). Registry and recordings get separate places, below the config and data
 * folders, so settings and sound files stay apart.
 */
#include "platform/linux/linux_services.h"

#include "platform/program_folder.h"

namespace platform {

LinuxServices::LinuxServices()
    : folders_(UserFolders::ofCurrentUser()), shell_(programFolder(), folders_.home), desktop_(folders_),
      housekeeping_(folders_), registry_(folders_.config / "orvanta" / "registry.ini"),
      recorder_(folders_.data / "orvanta" / "recordings") {}

std::unique_ptr<SystemServices> createSystemServices() { return std::make_unique<LinuxServices>(); }

Services LinuxServices::services() {
  return {shell_,  input_,   clipboard_,    foreignWindows_, volume_,    power_,
          screen_, desktop_, housekeeping_, network_,        processes_, registry_, singleInstance_, recorder_, clock_};
}

} // namespace platform
