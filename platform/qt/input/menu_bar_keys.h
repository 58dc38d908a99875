// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's keys for a main window's menu bar, whose titles carry no accelerator: F10 opens
// the first menu, Alt with the first letter of a menu's title opens that menu, and a lone Alt
// arms the menu bar (its keyboard navigation), as does Esc closing one of its menus, only while
// the window allows it; and a bar disarmed by another window taking the keyboard gives it back
// to its window.
#pragma once

#include <QObject>
#include <functional>

class QAction;
class QFocusEvent;
class QKeyEvent;
class QMainWindow;
class QMenuBar;

namespace platform {

class MenuBarKeys final : public QObject {
 public:
  // Watches the window's keys; make it once the window has its menu bar. While
  // keysMayArmTheMenuBar() says no, neither a lone Alt nor a menu closed by Esc leaves the menu
  // bar armed, so it never takes the arrows that follow.
  MenuBarKeys(QMainWindow& window, std::function<bool()> keysMayArmTheMenuBar);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void keepTheKeyboardFromTheDisarmedBar(const QFocusEvent& focusOut);
  void keepTheBarFromArming(const QFocusEvent& focusIn);
  QAction* menuOpenedBy(const QKeyEvent& key) const;
  void open(QAction& menu);

  QMainWindow& window_;
  // Asked of the window once: once the window is going, asking would make a new one.
  QMenuBar* const menuBar_;
  std::function<bool()> keysMayArmTheMenuBar_;
};

}  // namespace platform
