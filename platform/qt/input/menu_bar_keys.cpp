// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/input/menu_bar_keys.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "platform/qt/input/virtual_keys.h"

namespace platform {

MenuBarKeys::MenuBarKeys(QMainWindow& window, std::function<bool()> keysMayArmTheMenuBar)
    : QObject(&window),
      window_(window),
      menuBar_(window.menuBar()),
      keysMayArmTheMenuBar_(std::move(keysMayArmTheMenuBar)) {
  // The menu bar watches its window for the Alt key itself. The filter installed last sees the
  // window's events first, so this one comes before the menu bar's.
  window.installEventFilter(this);
  menuBar_->installEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched == menuBar_) {
    if (event->type() == QEvent::FocusOut) keepTheKeyboardFromTheDisarmedBar(static_cast<QFocusEvent&>(*event));
    if (event->type() == QEvent::FocusIn) keepTheBarFromArming(static_cast<QFocusEvent&>(*event));
    return false;
  }
  if (watched != &window_) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // An Alt press arms the menu bar through its ShortcutOverride, which the menu bar then does
    // not see.
    const int key = static_cast<QKeyEvent*>(event)->key();
    return (key == Qt::Key_Alt || key == Qt::Key_Meta) && !keysMayArmTheMenuBar_();
  }
  if (event->type() != QEvent::KeyPress) return false;
  QAction* menu = menuOpenedBy(*static_cast<QKeyEvent*>(event));
  if (menu == nullptr) return false;
  open(*menu);
  return true;
}

// An armed menu bar holds the keyboard. When another window takes it (a window shown over the
// bar, another application), the bar disarms but stays the window's keyboard holder for when the
// window is back: then it would take every Esc as its own, to disarm, and a menu's letter as an
// order to open it. The window itself holds it instead. Not when one of the bar's menus opens:
// the keyboard comes back to the bar, still armed, when the menu closes.
void MenuBarKeys::keepTheKeyboardFromTheDisarmedBar(const QFocusEvent& focusOut) {
  if (focusOut.reason() == Qt::PopupFocusReason || window_.focusWidget() != menuBar_) return;
  // The window does not have the keyboard now: this only names who gets it when it comes back.
  window_.setFocus(focusOut.reason());
}

// The bar takes the keyboard only to be armed: Esc closing one of its menus arms it, for the
// arrows to go on to the next menu. While the window wants the arrows, the keyboard goes straight
// back to the window, which disarms the bar: the menu has had its one Esc.
void MenuBarKeys::keepTheBarFromArming(const QFocusEvent& focusIn) {
  if (keysMayArmTheMenuBar_() || QApplication::activePopupWidget() != nullptr) return;
  window_.setFocus(focusIn.reason());
}

QAction* MenuBarKeys::menuOpenedBy(const QKeyEvent& key) const {
  QList<QAction*> menus = menuBar_->actions();
  menus.removeIf([](const QAction* entry) { return entry->menu() == nullptr; });
  if (menus.isEmpty()) return nullptr;
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_F10 && modifiers == Qt::NoModifier) return menus.first();
  if (modifiers != Qt::AltModifier) return nullptr;
  // The letter as the key's virtual-key code: Alt+F opens "Fichier" on a Cyrillic layout too.
  const std::uint16_t letter = virtualKeyOf(key);
  if (letter == 0) return nullptr;
  for (QAction* menu : menus) {
    const QString title = menu->text();
    if (!title.isEmpty() && title.front().isLetter() && title.front().toUpper().unicode() == letter) return menu;
  }
  return nullptr;
}

void MenuBarKeys::open(QAction& menu) {
  menuBar_->setActiveAction(&menu);
  // Opened from the keyboard, the list shows its first entry selected.
  for (QAction* entry : menu.menu()->actions()) {
    if (!entry->isSeparator() && entry->isEnabled()) {
      menu.menu()->setActiveAction(entry);
      break;
    }
  }
}

}  // namespace platform
