// Qt's event loop on a stack of its own, so that a test can go on while the application waits inside a modal dialog.
// There is one thread: the two sides take turns.
#pragma once

#include <ucontext.h>

#include <QEventLoop>
#include <exception>
#include <functional>
#include <memory>

namespace quarn {

class ApplicationLoop : public QObject {
 public:
  ApplicationLoop();
  ~ApplicationLoop() override;

  // Has the loop run action, and returns once the application waits for input again. Throws what action has thrown.
  void run(std::function<void()> action);
  // Whether an action is still waiting in an event loop of its own.
  bool nested() const;

 private:
  static void enter(unsigned high, unsigned low);
  void about_to_wait();
  void switch_to_application();
  void switch_to_test();

  std::unique_ptr<char[]> stack_;
  const void* test_stack_ = nullptr;  // known to the address sanitizer only
  std::size_t test_stack_size_ = 0;
  ucontext_t test_side_{};
  ucontext_t application_side_{};
  QEventLoop loop_;
  bool in_application_ = false;
  int idle_rounds_ = 0;
  std::exception_ptr failure_;
};

}  // namespace quarn
