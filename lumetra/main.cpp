// Lumetra's composition root: the toolkit, the synthesizer and the platform services the build
// chose.
#include "lumetra/reader.h"
#include "platform/services.h"
#include "speech/synthesizer.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  return ui::runApplication(argc, argv, [](ui::Toolkit& toolkit) {
    auto system = platform::createSystemServices();
    platform::Services services = system->services();
    auto synthesizer = speech::createSynthesizer();
    lumetra::Reader reader(toolkit, *synthesizer, {services.registry, services.clipboard, services.screen, services.shell});
    reader.start();
    return toolkit.run();
  });
}
