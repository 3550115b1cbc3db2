// Quenwick's composition root: the toolkit, the platform services and the clock the build
// chose, and one running copy per user.
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/single_instance.h"
#include "quenwick/shutdown_window.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  return ui::runApplication(argc, argv, [](ui::Toolkit& toolkit) {
    auto system = platform::createSystemServices();
    platform::Services services = system->services();
    platform::SystemClock clock;
    quenwick::ShutdownWindow window(toolkit, {services.registry, services.desktop, services.power, clock},
                                    platform::programFolder() / platform::executableName());
    auto instance = platform::createSingleInstance();
    if (!instance->claim("Quenwick", [&toolkit, &window] { toolkit.post([&window] { window.comeForward(); }); }))
      return 0;
    window.start();
    return toolkit.run();
  });
}
