#pragma once
// A window around a page of an outside service, built from its design: the page loads as the
// window opens, its buttons go back and forward in the page's history, and a service that cannot
// be reached shows the offline page.

#include "orvanta/tools/info/web_window_designs.h"
#include "orvanta/voice/tool_window.h"
#include "ui/toolkit.h"

#include <memory>

namespace orvanta {

class WebWindow : public ToolWindow {
public:
  WebWindow(ui::Toolkit& toolkit, WebWindowDesign design) : toolkit_(toolkit), design_(std::move(design)) {}

  // Not modal.
  void open() override;

private:
  std::unique_ptr<ui::Window> build();

  ui::Toolkit& toolkit_;
  WebWindowDesign design_;
  std::unique_ptr<ui::Window> window_;
};

} // namespace orvanta
