// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/activation.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/x_replies.h"

namespace platform {

namespace {

using x_replies::atomNamed;
using x_replies::Reply;

// The keyboard on X: the window manager's record of the active window (EWMH
// _NET_ACTIVE_WINDOW) and the input focus, read only once the program has lost the keyboard or
// asks for it, so that none of it costs the start a round trip.
class XKeyboard final : public KeyboardRecord, private QAbstractNativeEventFilter {
 public:
  explicit XKeyboard(xcb_connection_t& connection)
      : connection_(connection),
        setup_(*xcb_get_setup(&connection)),
        root_(xcb_setup_roots_iterator(&setup_).data->root) {}

  // The window manager still names one of the program's windows, the one that had the keyboard
  // as it closed, and the input focus is on no other program's window. (Another program's
  // window named, or none, means the player has turned away: weston names none while one of its
  // Wayland windows has the keyboard.)
  bool onNoWindow() override {
    const std::optional<xcb_window_t> named = activeWindow();
    return named && *named != XCB_WINDOW_NONE && madeByThisProgram(*named) && !focusWithAnotherProgram();
  }

  bool withAnotherProgram() override {
    const std::optional<xcb_window_t> named = activeWindow();
    return named && *named != XCB_WINDOW_NONE && !madeByThisProgram(*named) && !focusWithThisProgram();
  }

  // Asks as EWMH has an application ask, with the time of the player's last action in the
  // program. The request goes to the window manager alone: Qt, which watches the root window
  // too, would take it for the answer.
  bool ask(QWidget& window) {
    if (!activeWindow()) return false;  // no window manager that keeps the record
    const auto id = static_cast<xcb_window_t>(window.window()->winId());
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom("_NET_ACTIVE_WINDOW");
    request.data.data32[0] = 1;  // from an application
    request.data.data32[1] = lastUserTime(id);
    request.data.data32[2] = XCB_WINDOW_NONE;
    xcb_send_event(&connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(&connection_);
    return true;
  }

 private:
  xcb_atom_t atom(const char* name) { return atomNamed(&connection_, name); }

  std::optional<std::uint32_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(&connection_, xcb_get_property(&connection_, 0, window, name, type, 0, 1), nullptr));
    if (!reply || reply->type != type || reply->format != 32 || reply->value_len != 1) return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  }

  // The window manager's active window; none when no window manager keeps the record. From the
  // first look on, a change of it tells those who wait for the keyboard to move.
  std::optional<xcb_window_t> activeWindow() {
    if (activeWindowAtom_ == XCB_ATOM_NONE) {
      activeWindowAtom_ = atom("_NET_ACTIVE_WINDOW");
      if (activeWindowAtom_ == XCB_ATOM_NONE) return std::nullopt;
      // Qt has the server report the root window's property changes.
      QCoreApplication::instance()->installNativeEventFilter(this);
    }
    return property(root_, activeWindowAtom_, XCB_ATOM_WINDOW);
  }

  // Qt keeps the time of the player's last action on a small window of its own, which the
  // top-level window names.
  std::uint32_t lastUserTime(xcb_window_t window) {
    const xcb_window_t keeper =
        property(window, atom("_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW).value_or(window);
    return property(keeper, atom("_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL).value_or(XCB_CURRENT_TIME);
  }

  std::optional<xcb_window_t> inputFocus() {
    const Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(&connection_, xcb_get_input_focus(&connection_), nullptr));
    if (!focus) return std::nullopt;
    return focus->focus;
  }
  // On a window: neither on none, nor on whichever window the pointer is over, nor on the root.
  bool focusOnAWindow(xcb_window_t holder) const {
    return holder != XCB_WINDOW_NONE && holder != XCB_INPUT_FOCUS_POINTER_ROOT && holder != root_;
  }
  bool focusWithThisProgram() {
    const std::optional<xcb_window_t> holder = inputFocus();
    return holder && focusOnAWindow(*holder) && madeByThisProgram(*holder);
  }
  bool focusWithAnotherProgram() {
    const std::optional<xcb_window_t> holder = inputFocus();
    return !holder || (focusOnAWindow(*holder) && !madeByThisProgram(*holder));
  }

  // Every X resource a client makes carries the client's own id bits, closed windows included.
  bool madeByThisProgram(xcb_window_t window) const {
    return (window & ~setup_.resource_id_mask) == setup_.resource_id_base;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window == root_ && change->atom == activeWindowAtom_) keyboardMoved();
    return false;
  }

  xcb_connection_t& connection_;
  const xcb_setup_t& setup_;
  const xcb_window_t root_;
  xcb_atom_t activeWindowAtom_ = XCB_ATOM_NONE;
};

// X's keyboard when the program is on X; none elsewhere (on Wayland the program is told only
// that it has lost the keyboard).
XKeyboard* xKeyboard() {
  static std::optional<XKeyboard> keyboard;
  if (!keyboard) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
    keyboard.emplace(*x11->connection());
  }
  return &*keyboard;
}

KeyboardRecord* installedRecord = nullptr;

KeyboardRecord* record() {
  if (installedRecord != nullptr) return installedRecord;
  return xKeyboard();
}

struct Watcher {
  QPointer<QObject> context;
  std::function<void()> moved;
};
std::vector<Watcher>& watchers() {
  static std::vector<Watcher> list;
  return list;
}

}  // namespace

bool applicationIsActive() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

bool keyboardOnNoWindow() {
  if (applicationIsActive()) return false;
  KeyboardRecord* known = record();
  return known != nullptr && known->onNoWindow();
}

bool anotherProgramHasTheKeyboard() {
  KeyboardRecord* known = record();
  if (known != nullptr && known->withAnotherProgram()) return true;
  return !applicationIsActive() && !keyboardOnNoWindow();
}

KeyboardRecord* setKeyboardRecord(KeyboardRecord* record) {
  KeyboardRecord* previous = installedRecord;
  installedRecord = record;
  return previous;
}

void whenTheKeyboardMoves(QObject& context, std::function<void()> moved) {
  watchers().push_back({&context, std::move(moved)});
}

void keyboardMoved() {
  std::vector<Watcher>& list = watchers();
  std::erase_if(list, [](const Watcher& watcher) { return watcher.context.isNull(); });
  for (const Watcher& watcher : list) QMetaObject::invokeMethod(watcher.context.data(), watcher.moved, Qt::QueuedConnection);
}

void askForTheKeyboard(QWidget& window) {
  XKeyboard* x = installedRecord == nullptr ? xKeyboard() : nullptr;
  if (x == nullptr || !x->ask(window)) window.activateWindow();
}

void showWithoutTakingFocus(QWidget& window) {
  // Tells the window manager not to focus the window as it maps it.
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  // A modal window asks to be activated all the same; one that does not accept the focus is
  // refused.
  window.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
}

}  // namespace platform
