// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/activation.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform {

bool applicationIsActive() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

void showWithoutTakingFocus(QWidget& window) {
  // Tells the window manager not to focus the window as it maps it.
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  // A modal window asks to be activated all the same; one that does not accept the focus is
  // refused.
  window.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
}

}  // namespace platform
