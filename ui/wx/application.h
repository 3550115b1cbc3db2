#pragma once
// Starting and stopping wxWidgets, so that a program's main needs no wx code of its own:
//
//   int main(int argc, char** argv) {
//     return ui::wx::runApplication(argc, argv, [](ui::Toolkit& toolkit) {
//       Program program(toolkit);   // builds its windows
//       return toolkit.run();
//     });
//   }

#include "ui/toolkit.h"

#include <functional>

namespace ui::wx {

// Starts wx, runs body with a toolkit and stops wx again; returns what body returns, or 1 when
// wx cannot start (no display).
int runApplication(int argc, char** argv, const std::function<int(Toolkit&)>& body);

// The two halves, for GUI tests that keep wx running across many tests. startToolkit logs wx's
// messages and failed assertions to standard error, loads the image handlers and sets the
// compact default font.
bool startToolkit(int argc, char** argv);
void stopToolkit();

// A failed wx assertion is written to standard error instead of asking the user in a dialog.
void logToolkitAssertions();

} // namespace ui::wx
