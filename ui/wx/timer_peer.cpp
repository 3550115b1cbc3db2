#include "ui/wx/control_peer.h"

#include <wx/app.h>
#include <wx/timer.h>

namespace ui::wx {

namespace {

class TimerPeer : public ControlPeer {
public:
  TimerPeer(Timer& timer, const Lifetime& lifetime) : ControlPeer(timer, nullptr), timer_(timer) {
    bindWhileAlive(*clock_, wxEVT_TIMER, lifetime, [&timer](wxTimerEvent&) { timer.tick(); });
    start();
  }
  // A tick's handler may destroy the window, and this peer with it, while the clock is still
  // inside its own notification: so the clock goes later.
  ~TimerPeer() override {
    clock_->Stop();
    if (wxTheApp)
      wxTheApp->ScheduleForDestruction(clock_);
    else
      delete clock_;
  }

  void update(Aspect aspect) override {
    if (aspect == Aspect::Interval) start();
  }
  void stop() override { clock_->Stop(); }

private:
  void start() {
    if (timer_.isRunning())
      clock_->Start(timer_.interval());
    else
      clock_->Stop();
  }

  Timer& timer_;
  wxTimer* clock_ = new wxTimer;
};

} // namespace

std::unique_ptr<ControlPeer> makeTimerPeer(Timer& timer, const Lifetime& lifetime) {
  return std::make_unique<TimerPeer>(timer, lifetime);
}

} // namespace ui::wx
