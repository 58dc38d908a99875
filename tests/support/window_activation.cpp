// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/window_activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "platform/qt/activation.h"

namespace test_support {

namespace {

// Where the window system says the keyboard is while none of the program's windows has it.
class RecordedKeyboard final : public platform::KeyboardRecord {
 public:
  enum class Holder { ThisProgram, NoWindow, AnotherProgram };

  // Installed at the first use, and back with the program as soon as Qt gives one of its
  // windows the keyboard, as the window manager's record would be.
  static RecordedKeyboard& installed() {
    static RecordedKeyboard record;
    static const bool once = [] {
      platform::setKeyboardRecord(&record);
      QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [](QWindow* window) {
        if (window != nullptr) record.holder = Holder::ThisProgram;
      });
      return true;
    }();
    (void)once;
    return record;
  }

  bool onNoWindow() override { return holder == Holder::NoWindow; }
  bool withAnotherProgram() override { return holder == Holder::AnotherProgram; }

  Holder holder = Holder::ThisProgram;
};

void deactivate() {
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr, Qt::ActiveWindowFocusReason);
}

}  // namespace

void activateAnotherApplication() {
  RecordedKeyboard::installed().holder = RecordedKeyboard::Holder::AnotherProgram;
  deactivate();
  platform::keyboardMoved();
}

void anotherApplicationTakesTheKeyboardUntold() {
  RecordedKeyboard::installed().holder = RecordedKeyboard::Holder::AnotherProgram;
  platform::keyboardMoved();
}

void leaveTheKeyboardOnNoWindow() {
  RecordedKeyboard::installed().holder = RecordedKeyboard::Holder::NoWindow;
  deactivate();
  platform::keyboardMoved();
}

void activateFromWindowSystem(QWidget& window) {
  RecordedKeyboard::installed().holder = RecordedKeyboard::Holder::ThisProgram;
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(window.windowHandle(), Qt::ActiveWindowFocusReason);
}

}  // namespace test_support
