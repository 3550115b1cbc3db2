#pragma once
// Starting and stopping the toolkit this build uses, so that a program's main needs no toolkit
// code of its own:
//
//   int main(int argc, char** argv) {
//     return ui::runApplication(argc, argv, [](ui::Toolkit& toolkit) {
//       Program program(toolkit);   // builds its windows
//       return toolkit.run();
//     });
//   }

#include "ui/toolkit.h"

#include <functional>

namespace ui {

// Starts the toolkit, runs body with it and stops it again; returns what body returns, or 1
// when the toolkit cannot start (no display).
int runApplication(int argc, char** argv, const std::function<int(Toolkit&)>& body);

} // namespace ui
