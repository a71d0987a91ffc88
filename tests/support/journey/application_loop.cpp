/*
 * Switches between the test's stack and a second one on which Qt's event loop runs. run() queues
 * an action and switches over; about_to_wait() switches back once the loop has been about to block
 * often enough, even if the action still sits in a dialog. The next run() resumes the loop at that
 * very place.
 */
#include "support/journey/application_loop.h"

#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QThread>
#include <utility>

namespace quarn {
namespace {

constexpr std::size_t kStackSize = 16 << 20;
// The window system's events and zero timers take a round each, and may cause further ones.
constexpr int kRoundsUntilIdle = 6;
constexpr int kHalfPointerBits = 32;

// The address sanitizer must be told of each change of stack, or it takes every exception for a fault.
#ifdef __SANITIZE_ADDRESS__
constexpr auto begin_switch = __sanitizer_start_switch_fiber;
constexpr auto end_switch = __sanitizer_finish_switch_fiber;
#else
void begin_switch(void**, const void*, std::size_t) {}
void end_switch(void*, const void**, std::size_t*) {}
#endif

// A window that was opened from the test's own stack has nobody to answer it.
void dismiss_blocking_window() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    ADD_FAILURE() << "a menu was opened outside act()";
    popup->close();
  } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    ADD_FAILURE() << "a dialog was opened outside act(): " << dialog->windowTitle().toStdString() << " "
                  << dialog->property("text").toString().toStdString();
    dialog->done(QDialog::Rejected);
  }
}

}  // namespace

ApplicationLoop::ApplicationLoop() : stack_(std::make_unique_for_overwrite<char[]>(kStackSize)) {
  getcontext(&application_side_);
  application_side_.uc_stack = {.ss_sp = stack_.get(), .ss_size = kStackSize};
  application_side_.uc_link = &test_side_;
  // makecontext passes nothing wider than an int.
  const auto self = reinterpret_cast<std::uint64_t>(this);
  makecontext(&application_side_, reinterpret_cast<void (*)()>(&enter), 2,
              static_cast<unsigned>(self >> kHalfPointerBits), static_cast<unsigned>(self));
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &ApplicationLoop::about_to_wait);
  // The first switch enters loop_, which runs until idle, so later calls of run() find it already
  // running.
  switch_to_application();
}

ApplicationLoop::~ApplicationLoop() {
  // loop_ ends only when no nested loop is left above it. enter() then returns, and uc_link leads
  // back to the switch below.
  loop_.quit();
  switch_to_application();
}

void ApplicationLoop::run(std::function<void()> action) {
  const auto catching = [this, action = std::move(action)] {
    try {
      action();
    } catch (...) {
      // An exception cannot unwind from one stack to the other, so it is kept for run(). If the
      // action was waiting in a dialog, a later run() throws it.
      failure_ = std::current_exception();
    }
  };
  // Queued, so that the action runs on the application's stack and not here.
  QMetaObject::invokeMethod(this, catching, Qt::QueuedConnection);
  switch_to_application();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

// Level 1 is loop_ itself.
bool ApplicationLoop::nested() const { return QThread::currentThread()->loopLevel() > 1; }

void ApplicationLoop::enter(unsigned high, unsigned low) {
  auto& self = *reinterpret_cast<ApplicationLoop*>(std::uint64_t{high} << kHalfPointerBits | low);
  end_switch(nullptr, &self.test_stack_, &self.test_stack_size_);
  self.loop_.exec();
  // The null tells the sanitizer that this stack is finished.
  begin_switch(nullptr, self.test_stack_, self.test_stack_size_);
}

void ApplicationLoop::about_to_wait() {
  // Keeps the dispatcher from really blocking, so that further rounds come and can be counted.
  QAbstractEventDispatcher::instance()->wakeUp();
  // Here the loop runs on the test's own stack, and there is no other side to switch to.
  if (!in_application_) return dismiss_blocking_window();
  if (++idle_rounds_ < kRoundsUntilIdle) return;
  switch_to_test();
}

void ApplicationLoop::switch_to_test() {
  void* saved = nullptr;
  begin_switch(&saved, test_stack_, test_stack_size_);
  swapcontext(&application_side_, &test_side_);
  end_switch(saved, nullptr, nullptr);
}

void ApplicationLoop::switch_to_application() {
  idle_rounds_ = 0;
  in_application_ = true;
  void* saved = nullptr;
  begin_switch(&saved, stack_.get(), kStackSize);
  swapcontext(&test_side_, &application_side_);
  end_switch(saved, nullptr, nullptr);
  in_application_ = false;
}

}  // namespace quarn
