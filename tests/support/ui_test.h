// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixture of the tests that show windows: the application's timers and modal loop on one
// virtual clock, a desktop the test drives, errors recorded instead of shown, and the means to
// reach a window's parts.
#pragma once

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QObject>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/dispatch.h"
#include "platform/core/timer.h"
#include "tests/support/fake_window_system.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_modal_loop.h"

namespace test_support {

// The child of that object name and type; throws std::logic_error, naming it, when there is none.
template <class Child = QWidget>
Child& childNamed(const QObject& parent, const char* name) {
  auto* found = parent.findChild<Child*>(QString::fromLatin1(name));
  if (found == nullptr) {
    throw std::logic_error(std::string("no component ") + name + " in " + parent.objectName().toStdString());
  }
  return *found;
}

// Whether the widget is drawn in the face Qt gives a font of the definition's family: the family
// itself, or its installed look-alike.
inline ::testing::AssertionResult drawnInFamily(const QWidget& widget, const char* family) {
  const QString drawn = widget.fontInfo().family();
  const QString expected = QFontInfo(QFont(QString::fromLatin1(family))).family();
  if (drawn == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "drawn in " << drawn.toStdString() << ", not in " << expected.toStdString()
                                       << " (for " << family << ")";
}

class UiTest : public ::testing::Test {
 public:
  VirtualTime time;
  VirtualClock& clock = time.clock;
  VirtualModalLoop loop{clock};
  FakeWindowSystem desktop;
  std::vector<std::string> reported;
  platform::ScopedErrorHandler recorder{[this](std::string_view message) { reported.emplace_back(message); }};

 private:
  ScopedModalLoop modalLoop_{loop};
  platform::ScopedWindowSystem desktopInstalled_{desktop};
};

// Runs `action` at virtual time `at` (from now), from within whatever loop is running then.
class At {
 public:
  At(VirtualClock& clock, std::uint32_t at, std::function<void()> action) : timer_(clock) {
    timer_.SetInterval(at);
    timer_.SetOnTimer([this, action = std::move(action)] {
      timer_.SetEnabled(false);
      action();
    });
  }

 private:
  platform::TTimer timer_;
};

}  // namespace test_support
