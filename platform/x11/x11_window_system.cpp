// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/x11_window_system.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <optional>

#include "platform/x11/frame_request.h"
#include "platform/x11/square_icons.h"
#include "platform/x11/x_connection.h"

namespace platform::x11 {

// The keyboard on X: the window manager's record of the active window (_NET_ACTIVE_WINDOW) and
// the input focus.
class X11WindowSystem::Keyboard final : private QAbstractNativeEventFilter {
 public:
  Keyboard(XConnection& x, std::function<void()> moved) : x_(x), moved_(std::move(moved)) {}
  ~Keyboard() override {
    if (watching_) QCoreApplication::instance()->removeNativeEventFilter(this);
  }

  // The window manager still names one of the program's windows, the one that had the keyboard
  // as it closed, and the input focus is on no other program's window. (Another program's
  // window named, or none, means the player has turned away: weston names none while one of its
  // Wayland windows has the keyboard.)
  bool onNoWindow() {
    const std::optional<xcb_window_t> named = activeWindow();
    return named && *named != XCB_WINDOW_NONE && x_.madeByThisConnection(*named) && !focusWithAnotherProgram();
  }

  bool withAnotherProgram() {
    const std::optional<xcb_window_t> named = activeWindow();
    return named && *named != XCB_WINDOW_NONE && !x_.madeByThisConnection(*named) && !focusWithThisProgram();
  }

  // The request goes to the window manager alone: Qt, which watches the root window too, would
  // take it for the answer. False where no window manager keeps the record.
  bool ask(QWidget& window) {
    if (!activeWindow()) return false;
    const auto id = static_cast<xcb_window_t>(window.window()->winId());
    const std::uint32_t fromAnApplication = 1;
    x_.sendToWindowManager(id, activeWindowAtom_, {fromAnApplication, lastUserTime(id), XCB_WINDOW_NONE},
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    return true;
  }

 private:
  // The window manager's active window; none when no window manager keeps the record. From the
  // first look on, a change of it tells those who wait for the keyboard to move.
  std::optional<xcb_window_t> activeWindow() {
    if (activeWindowAtom_ == XCB_ATOM_NONE) {
      activeWindowAtom_ = x_.atom("_NET_ACTIVE_WINDOW");
      if (activeWindowAtom_ == XCB_ATOM_NONE) return std::nullopt;
    }
    if (!watching_) {
      // Qt has the server report the root window's property changes.
      QCoreApplication::instance()->installNativeEventFilter(this);
      watching_ = true;
    }
    return x_.value(x_.root(), activeWindowAtom_, XCB_ATOM_WINDOW);
  }

  // Qt keeps the time of the player's last action on a small window of its own, which the
  // top-level window names.
  std::uint32_t lastUserTime(xcb_window_t window) {
    const xcb_window_t keeper = x_.value(window, x_.atom("_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW).value_or(window);
    return x_.value(keeper, x_.atom("_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL).value_or(XCB_CURRENT_TIME);
  }

  std::optional<xcb_window_t> inputFocus() {
    const Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(x_.connection(), xcb_get_input_focus(x_.connection()), nullptr));
    if (!focus) return std::nullopt;
    return focus->focus;
  }
  // On a window: neither on none, nor on whichever window the pointer is over, nor on the root.
  bool focusOnAWindow(xcb_window_t holder) const {
    return holder != XCB_WINDOW_NONE && holder != XCB_INPUT_FOCUS_POINTER_ROOT && holder != x_.root();
  }
  bool focusWithThisProgram() {
    const std::optional<xcb_window_t> holder = inputFocus();
    return holder && focusOnAWindow(*holder) && x_.madeByThisConnection(*holder);
  }
  bool focusWithAnotherProgram() {
    const std::optional<xcb_window_t> holder = inputFocus();
    return !holder || (focusOnAWindow(*holder) && !x_.madeByThisConnection(*holder));
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window == x_.root() && change->atom == activeWindowAtom_) moved_();
    return false;
  }

  XConnection& x_;
  std::function<void()> moved_;
  xcb_atom_t activeWindowAtom_ = XCB_ATOM_NONE;
  bool watching_ = false;
};

// The frames on X: the window manager sets _NET_FRAME_EXTENTS on a window as it frames it, and
// again whenever the frame changes; frameAround reads the new one when next asked, which the news,
// queued, has those who watch do.
class X11WindowSystem::FrameNews final : private QAbstractNativeEventFilter {
 public:
  FrameNews(XConnection& x, std::function<void()> changed)
      : x_(x), changed_(std::move(changed)), extentsAtom_(x.atom("_NET_FRAME_EXTENTS")) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~FrameNews() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->atom == extentsAtom_ && x_.madeByThisConnection(change->window)) changed_();
    return false;
  }

  XConnection& x_;
  std::function<void()> changed_;
  const xcb_atom_t extentsAtom_;
};

namespace {

// Sets the window's states as it is made, before Qt maps it: Qt keeps, when it maps a window, the
// states it does not set itself.
class KeepOutOfTaskBars final : public QObject {
 public:
  KeepOutOfTaskBars(XConnection& x, QWidget& window) : QObject(&window), x_(x), window_(window) {
    if (window.windowHandle() != nullptr && window.windowHandle()->handle() != nullptr && !window.isVisible()) {
      set();
    } else {
      window.installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::WinIdChange && window_.windowHandle() != nullptr) {
      window_.removeEventFilter(this);
      set();
    }
    return false;
  }

 private:
  void set() {
    const std::uint32_t states[] = {x_.atom("_NET_WM_STATE_SKIP_TASKBAR"), x_.atom("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(x_.connection(), XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window_.winId()),
                        x_.atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(x_.connection());
  }

  XConnection& x_;
  QWidget& window_;
};

}  // namespace

std::unique_ptr<X11WindowSystem> X11WindowSystem::ofApplication(const char* display) {
  std::unique_ptr<XConnection> connection = XConnection::ofApplication(display);
  if (!connection) return nullptr;
  return std::unique_ptr<X11WindowSystem>(new X11WindowSystem(std::move(connection)));
}

X11WindowSystem::X11WindowSystem(std::unique_ptr<XConnection> connection)
    : x_(std::move(connection)), keyboard_(std::make_unique<Keyboard>(*x_, [this] { keyboardMoved(); })) {}

X11WindowSystem::~X11WindowSystem() = default;

void X11WindowSystem::frameMeasuredBefore(QWidget& window, const QMargins& frame) {
  measuredWindow_ = &window;
  measuredFrame_ = frame;
}

KeyboardHolder X11WindowSystem::keyboardHolder() {
  // Qt can go on counting the program active once a window of its own has closed with the
  // keyboard; the window manager's record tells.
  if (keyboard_->withAnotherProgram()) return KeyboardHolder::AnotherProgram;
  if (QGuiApplication::applicationState() == Qt::ApplicationActive) return KeyboardHolder::ThisProgram;
  if (keyboard_->onNoWindow()) return KeyboardHolder::NoWindow;
  return KeyboardHolder::CannotTell;
}

void X11WindowSystem::askForTheKeyboard(QWidget& window) {
  // Qt's own request counts the window as the active one at once, which a window manager that
  // refuses, as weston's XWayland one does, leaves untrue.
  if (!keyboard_->ask(window)) window.activateWindow();
}

std::optional<QMargins> X11WindowSystem::frameBeforeMapping(QWidget& window) {
  if (measuredWindow_ == &window) {
    measuredWindow_ = nullptr;
    return measuredFrame_;
  }
  return frameExtentsBeforeMapping(*x_, static_cast<xcb_window_t>(window.winId()));
}

QMargins X11WindowSystem::frameAround(QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) return {};
  if (const std::optional<QMargins> set = frameExtents(*x_, static_cast<xcb_window_t>(handle->winId()))) {
    return inLogicalPixels(*set, handle->devicePixelRatio());
  }
  if (windowManagerSupports(*x_, "_NET_FRAME_EXTENTS")) return {};
  return WindowSystem::frameAround(window);
}

std::vector<Screen> X11WindowSystem::screens() { return screensAsQtSeesThem(); }

void X11WindowSystem::addSquareIconsToEveryWindow(std::string_view name) {
  x11::addSquareIconsToEveryWindow(*x_, name, helpers_);
}

void X11WindowSystem::keepOutOfTaskBars(QWidget& window) { new KeepOutOfTaskBars(*x_, window); }

void X11WindowSystem::listenForFrames() {
  if (!frameNews_) frameNews_ = std::make_unique<FrameNews>(*x_, [this] { frameChanged(); });
}

}  // namespace platform::x11
