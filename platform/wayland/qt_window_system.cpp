// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/qt_window_system.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform::wayland {

// Inactive, hidden and suspended all become CannotTell, since Qt's application state does not say
// who else has the keyboard.
KeyboardHolder QtWindowSystem::keyboardHolder() {
  return QGuiApplication::applicationState() == Qt::ApplicationActive ? KeyboardHolder::ThisProgram
                                                                      : KeyboardHolder::CannotTell;
}

// This acts on the top-level window containing the widget and may take effect later, so
// keyboardHolder can still give CannotTell right afterwards.
void QtWindowSystem::askForTheKeyboard(QWidget& window) { window.activateWindow(); }

// An empty optional, unlike zero margins, does not claim the window is frameless.
std::optional<QMargins> QtWindowSystem::frameBeforeMapping(QWidget&) { return std::nullopt; }

std::vector<Screen> QtWindowSystem::screens() { return screensAsQtSeesThem(); }

void QtWindowSystem::addSquareIconsToEveryWindow(std::string_view) {}

void QtWindowSystem::keepOutOfTaskBars(QWidget&) {}

}  // namespace platform::wayland
