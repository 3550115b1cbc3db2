#pragma once
// Starting and stopping wxWidgets. Programs use ui::runApplication (ui/application.h); GUI
// tests keep wx running across many tests with the two halves.

namespace ui::wx {

// startToolkit logs wx's messages and failed assertions to standard error, loads the image
// handlers and sets the compact default font.
bool startToolkit(int argc, char** argv);
void stopToolkit();

// A failed wx assertion is written to standard error instead of asking the user in a dialog.
void logToolkitAssertions();

} // namespace ui::wx
