/*
 * Runs the window in which a shutdown time is set, waits for that time and asks the power service
 * to shut down when a countdown ends. The constructor builds the window and connects its events;
 * start must follow, as it sets the timer's interval, fills the fields and arms the trigger. From
 * then on the one-second tick drives the work: the trigger firing sets countdown_, and later ticks
 * lower it to zero. countdown_ also decides what the save button does: shut down at once while it
 * is above zero, otherwise store and arm the fields.
 */
#include "quenwick/shutdown_window.h"

#include "quenwick/artwork.h"
#include "quenwick/shutdown_window_design.h"

namespace quenwick {

namespace {

// The same caption as in the design; cancel and shutDown put it back after the countdown has
// replaced it.
constexpr const char* kSaveCaption = "保存设置";
constexpr const char* kArmedTooltip = "自动关机时间:\r\n";
constexpr const char* kStoreKey = "Quenwick";
constexpr const char* kAutostartName = "Quenwick";
constexpr const char* kAutostartDescription = "想关就关,方便实用";
// How far ahead of today's year the year field reaches.
constexpr int kYearsAhead = 99;

} // namespace

// Looks every control up once, by the names and menu captions in shutdownWindowDesign, so a change
// there needs the same change here. The references point into the window: window_ is declared
// before controls_ and is therefore destroyed after it.
struct ShutdownWindow::Controls {
  explicit Controls(ui::Window& w)
      : clock(w.get<ui::Label>("标签1")), year(w.get<ui::SpinBox>("编辑框6")), month(w.get<ui::SpinBox>("编辑框5")),
        day(w.get<ui::SpinBox>("编辑框4")), hour(w.get<ui::SpinBox>("编辑框3")), minute(w.get<ui::SpinBox>("编辑框2")),
        second(w.get<ui::SpinBox>("编辑框1")), startWithSession(w.get<ui::CheckBox>("选择框1")), save(w.get<ui::Button>("按钮1")),
        cancel(w.get<ui::Button>("取消")), timer(w.get<ui::Timer>("时钟1")), menu(w.menuItem("控制")),
        showHide(w.menuItem("显示窗口")), cancelItem(w.menuItem("取消关机")), resumeItem(w.menuItem("恢复关机")),
        quitItem(w.menuItem("退出程序")) {}

  ui::Label& clock;
  ui::SpinBox& year;
  ui::SpinBox& month;
  ui::SpinBox& day;
  ui::SpinBox& hour;
  ui::SpinBox& minute;
  ui::SpinBox& second;
  ui::CheckBox& startWithSession;
  ui::Button& save;
  ui::Button& cancel;
  ui::Timer& timer;
  ui::MenuItem& menu;
  ui::MenuItem& showHide;
  ui::MenuItem& cancelItem;
  ui::MenuItem& resumeItem;
  ui::MenuItem& quitItem;
};

ShutdownWindow::ShutdownWindow(ui::Toolkit& toolkit, ShutdownServices services, std::filesystem::path program)
    : toolkit_(toolkit), services_(services), program_(std::move(program)),
      window_(toolkit_.createWindow(shutdownWindowDesign())), controls_(std::make_unique<Controls>(*window_)) {
  bindEvents();
}

ShutdownWindow::~ShutdownWindow() = default;

void ShutdownWindow::bindEvents() {
  Controls& c = *controls_;
  c.timer.on(ui::Event::TimerTick, [this] { tick(); });
  // The day's upper limit depends on both fields: February allows 29 in 2028 but 28 in 2027.
  c.year.on(ui::Event::Changed, [this] { updateDayRange(); });
  c.month.on(ui::Event::Changed, [this] { updateDayRange(); });
  c.startWithSession.on(ui::Event::Clicked, [this] { startWithSessionClicked(); });
  c.save.on(ui::Event::Clicked, [this] { saveOrShutDown(); });
  // Takes the same path as the button, so outside a countdown it arms the time now in the fields
  // and stores it again.
  c.resumeItem.on(ui::Event::Clicked, [this] { saveOrShutDown(); });
  c.cancel.on(ui::Event::Clicked, [this] { cancel(); });
  c.cancelItem.on(ui::Event::Clicked, [this] { cancel(); });
  c.showHide.on(ui::Event::Clicked, [this] { showWindow(!window_->isVisible()); });
  c.quitItem.on(ui::Event::Clicked, [this] {
    toolkit_.trayIcon().remove();
    toolkit_.quit(0);
  });
  // Without a tray, hiding the window would leave the program out of reach: the close box ends it.
  window_->on(ui::Event::CloseRequested, [this] {
    if (toolkit_.hasTray()) {
      showWindow(false);
    } else {
      toolkit_.trayIcon().remove();
      toolkit_.quit(0);
    }
  });
  ui::TrayIcon& tray = toolkit_.trayIcon();
  tray.on(ui::Event::DoubleClicked, [this] { showWindow(true); });
  tray.on(ui::Event::RightUp, [this] { toolkit_.popUpMenu(controls_->menu); });
}

void ShutdownWindow::start() {
  Controls& c = *controls_;
  c.timer.setInterval(1000);
  std::int64_t now = services_.clock.now();
  DateTime today = localTime(now);
  // The design allows only 2008 in this field, so the range has to be moved before today's year is
  // set.
  c.year.setRange(today.year, today.year + kYearsAhead);
  c.year.setValue(today.year);
  c.month.setValue(today.month);
  // Called directly, so the day's range fits this month whether or not setValue raises Changed.
  updateDayRange();
  c.day.setValue(today.day);
  // A stored value that is missing or not a time of day reads as 0.
  auto stored = [this](const char* name, int maximum) {
    auto text = services_.registry.readText(kStoreKey, name);
    return parseField(text.value_or(""), 0, maximum).value_or(0);
  };
  c.hour.setValue(stored("时", 23));
  c.minute.setValue(stored("分", 59));
  c.second.setValue(stored("秒", 59));
  armedText_ = dateTimeText(fields());
  // A time that has already passed today is armed but does not fire: at 22:00 a stored 08:00 lies
  // before the trigger's last reading. The same holds for midnight, which the fields show when
  // nothing is stored.
  trigger_.arm(momentOf(fields()), now);
  showClock(today);

  c.startWithSession.setChecked(services_.desktop.hasAutostartEntry(kAutostartName));
  ui::TrayIcon& tray = toolkit_.trayIcon();
  tray.setIcon(std::string(artwork::kIcon));
  tray.setTooltip(kArmedTooltip + armedText_);
  tray.show();
  window_->setIcon(std::string(artwork::kIcon));
  if (!toolkit_.hasTray()) showWindow(true);
}

void ShutdownWindow::comeForward() { showWindow(true); }

void ShutdownWindow::showClock(const DateTime& now) {
  controls_->clock.setCaption("现在时间:" + dateTimeText(now) + weekdayText(now.weekday));
}

void ShutdownWindow::tick() {
  std::int64_t now = services_.clock.now();
  showClock(localTime(now));
  // The countdown is lowered before the trigger is asked, so the tick that starts it leaves it at
  // 60 and the first decrease comes with the next tick.
  if (countdown_ > 0) {
    --countdown_;
    controls_->save.setCaption("关机(" + std::to_string(countdown_) + ")");
    if (countdown_ == 0) shutDown();
  }
  if (trigger_.tick(now)) startCountdown();
}

void ShutdownWindow::startCountdown() {
  // From here on saveOrShutDown treats a click as "shut down now", which is why the button's
  // caption changes too.
  countdown_ = kCountdownSeconds;
  controls_->cancel.setEnabled(true);
  controls_->save.setCaption("关机(" + std::to_string(countdown_) + ")");
  showWindow(true);
}

void ShutdownWindow::saveOrShutDown() {
  if (countdown_ > 0) {
    shutDown();
  } else {
    save();
  }
}

void ShutdownWindow::save() {
  Controls& c = *controls_;
  // Undoes the disabling in cancel, since there is again an armed time to call off.
  c.cancel.setEnabled(true);
  // The writes stop at the first that fails. The result is only reported at the end, after the
  // trigger is armed, so the new time counts for this run either way.
  bool stored = services_.registry.writeText(kStoreKey, "时", std::to_string(c.hour.value())) &&
                services_.registry.writeText(kStoreKey, "分", std::to_string(c.minute.value())) &&
                services_.registry.writeText(kStoreKey, "秒", std::to_string(c.second.value()));
  armedText_ = dateTimeText(fields());
  trigger_.arm(momentOf(fields()), services_.clock.now());
  toolkit_.trayIcon().setTooltip(kArmedTooltip + armedText_);
  if (!stored)
    toolkit_.dialogs().messageBox("关机时间没有存下来（设置无法写入），下次启动时不会再用它；这次仍按它关机。", ui::kIconStop);
}

// Ends both stages, a running countdown and a moment still awaited. The fields and the stored time
// stay as they are, so saving or resuming can arm them again.
void ShutdownWindow::cancel() {
  Controls& c = *controls_;
  countdown_ = 0;
  trigger_.disarm();
  c.cancel.setEnabled(false);
  c.save.setCaption(kSaveCaption);
  toolkit_.trayIcon().setTooltip("已经取消自动关机!");
}

void ShutdownWindow::shutDown() {
  // Reset before the request: if it is refused, later ticks do not ask again and the button saves
  // once more. The trigger disarmed itself when it fired, so nothing more happens until a time is
  // saved.
  countdown_ = 0;
  controls_->save.setCaption(kSaveCaption);
  if (services_.power.request(platform::PowerAction::ShutDown)) return;
  toolkit_.dialogs().messageBox("系统拒绝了关机（没有权限，或没有电源管理服务），电脑没有关机。\r\n请重新设定关机时间并保存。",
                                ui::kIconStop);
}

void ShutdownWindow::updateDayRange() {
  Controls& c = *controls_;
  c.day.setRange(1, daysInMonth(c.year.value(), c.month.value()));
}

void ShutdownWindow::startWithSessionClicked() {
  ui::Dialogs& dialogs = toolkit_.dialogs();
  // Read as the state after the click: checked asks for the entry to be created, unchecked for it
  // to be deleted.
  if (controls_->startWithSession.isChecked()) {
    bool created = services_.desktop.createAutostartEntry(kAutostartName, program_, kAutostartDescription);
    dialogs.messageBox(created ? "下次开机时将随机启动!" : "随机启动失败!");
  } else {
    bool deleted = services_.desktop.deleteAutostartEntry(kAutostartName);
    dialogs.messageBox(deleted ? "已经取消随机启动!" : "取消随机启动失败!");
  }
}

// The tray, the menu, the close box and the countdown all show or hide through here, which keeps
// the menu item's caption naming the opposite action.
void ShutdownWindow::showWindow(bool shown) {
  controls_->showHide.setCaption(shown ? "隐藏窗口" : "显示窗口");
  if (shown) {
    window_->bringToFront();
  } else {
    window_->hide();
  }
}

DateTime ShutdownWindow::fields() const {
  const Controls& c = *controls_;
  // The weekday stays at its default 0; neither dateTimeText nor momentOf reads it.
  return {c.year.value(), c.month.value(), c.day.value(), c.hour.value(), c.minute.value(), c.second.value()};
}

} // namespace quenwick
