// Modal windows on virtual time: the nested loop of a window shown modally fires the virtual
// clock's events in order until the window has closed, the board's timers included.
#pragma once

#include <QDialog>

#include "platform/qt/modal.h"
#include "tests/support/virtual_clock.h"

namespace test_support {

// Deferred deletions (windows that release themselves) are carried out once the window closed.
class VirtualModalLoop final : public platform::ModalLoop {
 public:
  explicit VirtualModalLoop(VirtualClock& clock) : clock_(clock) {}
  int run(QDialog& window) override;

 private:
  VirtualClock& clock_;
};

// Installs a modal loop for the object's lifetime and puts the previous one back.
class ScopedModalLoop {
 public:
  explicit ScopedModalLoop(platform::ModalLoop& loop) : previous_(platform::setModalLoop(&loop)) {}
  ScopedModalLoop(const ScopedModalLoop&) = delete;
  ScopedModalLoop& operator=(const ScopedModalLoop&) = delete;
  ~ScopedModalLoop() { platform::setModalLoop(previous_); }

 private:
  platform::ModalLoop* previous_;
};

}  // namespace test_support
