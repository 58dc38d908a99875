// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame the X back end reports around a shown window, on a real X server with no window
// manager: the test plays the manager itself, on a connection of its own, one step at a time. It
// says what it supports on the root window, puts the program's window into a frame window of its
// own, moves it there, and sets _NET_FRAME_EXTENTS, as a manager does while it frames a window.
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <QMargins>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/x11/x11_window_system.h"
#include "platform/x11/x_connection.h"

namespace {

using platform::x11::X11WindowSystem;
using platform::x11::XConnection;

constexpr QPoint kCorner{100, 100};
constexpr QSize kClient{200, 100};

struct FrameCase {
  const char* name;
  bool managerSetsExtents;                // _NET_FRAME_EXTENTS named in _NET_SUPPORTED
  QMargins frame;                         // the frame window around the client
  QPoint clientInFrame;                   // where the client stands in it so far
  std::optional<QMargins> extents;        // what the manager has set on the client so far
  std::optional<QMargins> qtReckons;      // what Qt's own record says by then, where it matters
  QMargins reported;
};
void PrintTo(const FrameCase& testCase, std::ostream* out) { *out << testCase.name; }

std::string text(const QMargins& margins) {
  return "left " + std::to_string(margins.left()) + ", top " + std::to_string(margins.top()) + ", right " +
         std::to_string(margins.right()) + ", bottom " + std::to_string(margins.bottom());
}

const QMargins kTitleBar{0, 37, 0, 0};

const FrameCase kFrames[] = {
    // KWin sizes its frame for the title bar before it moves the window down into it and sets
    // the extents: Qt's reckoning from the windows takes the title bar for a bottom edge.
    {"HalfBuiltByAManagerThatSetsExtents", true, kTitleBar, {0, 0}, std::nullopt, QMargins(0, 0, 0, 37), QMargins()},
    {"BuiltByAManagerThatSetsExtents", true, kTitleBar, {0, 37}, kTitleBar, std::nullopt, kTitleBar},
    {"ExtentsSetByAManagerThatDoesNotSayItSetsThem", false, kTitleBar, {0, 37}, kTitleBar, std::nullopt, kTitleBar},
    // twm sets none: the frame is reckoned from the windows, as Qt does.
    {"ByAManagerThatSetsNone", false, QMargins(4, 20, 4, 4), {4, 20}, std::nullopt, std::nullopt,
     QMargins(4, 20, 4, 4)},
};

class FrameAroundTest : public testing::TestWithParam<FrameCase> {
 protected:
  void SetUp() override {
    manager_ = XConnection::open(nullptr);
    system_ = X11WindowSystem::ofApplication(nullptr);
    ASSERT_TRUE(manager_ && system_) << "no X server (run on one: on_an_x_server.sh)";
    window_.setGeometry(QRect(kCorner, kClient));
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  void TearDown() override {
    if (!manager_) return;
    xcb_delete_property(c(), manager_->root(), manager_->atom("_NET_SUPPORTED"));
    if (frame_ != XCB_WINDOW_NONE) xcb_destroy_window(c(), frame_);
    xcb_flush(c());
  }

  xcb_connection_t* c() const { return manager_->connection(); }
  xcb_window_t client() const { return static_cast<xcb_window_t>(window_.windowHandle()->winId()); }

  void supportExtents(bool setsThem) {
    const xcb_atom_t supported = manager_->atom(setsThem ? "_NET_FRAME_EXTENTS" : "_NET_WM_NAME");
    xcb_change_property(c(), XCB_PROP_MODE_REPLACE, manager_->root(), manager_->atom("_NET_SUPPORTED"), XCB_ATOM_ATOM,
                        32, 1, &supported);
  }

  // The client into a frame window that stands where the client stood, as a reparenting manager
  // takes it, and told so.
  void frame(const QMargins& margins, QPoint clientInFrame) {
    frame_ = xcb_generate_id(c());
    const QSize size = kClient.grownBy(margins);
    xcb_create_window(c(), XCB_COPY_FROM_PARENT, frame_, manager_->root(), static_cast<std::int16_t>(kCorner.x()),
                      static_cast<std::int16_t>(kCorner.y()), static_cast<std::uint16_t>(size.width()),
                      static_cast<std::uint16_t>(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_reparent_window(c(), client(), frame_, static_cast<std::int16_t>(clientInFrame.x()),
                        static_cast<std::int16_t>(clientInFrame.y()));
    xcb_map_window(c(), frame_);
    // Where the client now stands on the screen, as the manager tells a client it has moved.
    xcb_configure_notify_event_t moved{};
    moved.response_type = XCB_CONFIGURE_NOTIFY;
    moved.event = client();
    moved.window = client();
    moved.x = static_cast<std::int16_t>(kCorner.x() + clientInFrame.x());
    moved.y = static_cast<std::int16_t>(kCorner.y() + clientInFrame.y());
    moved.width = static_cast<std::uint16_t>(kClient.width());
    moved.height = static_cast<std::uint16_t>(kClient.height());
    xcb_send_event(c(), false, client(), XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&moved));
  }

  void setExtents(const QMargins& extents) {
    // left, right, top, bottom
    const std::uint32_t widths[] = {static_cast<std::uint32_t>(extents.left()),
                                    static_cast<std::uint32_t>(extents.right()),
                                    static_cast<std::uint32_t>(extents.top()),
                                    static_cast<std::uint32_t>(extents.bottom())};
    xcb_change_property(c(), XCB_PROP_MODE_REPLACE, client(), manager_->atom("_NET_FRAME_EXTENTS"),
                        XCB_ATOM_CARDINAL, 32, 4, widths);
  }

  // The manager's requests done: a round trip on its connection.
  void done() { std::free(xcb_get_input_focus_reply(c(), xcb_get_input_focus(c()), nullptr)); }

  std::unique_ptr<XConnection> manager_;
  std::unique_ptr<X11WindowSystem> system_;
  QWidget window_;
  xcb_window_t frame_ = XCB_WINDOW_NONE;
};

TEST_P(FrameAroundTest, IsTheOneTheManagerHasSetOrElseTheOneTheWindowsShow) {
  const FrameCase& frameCase = GetParam();
  supportExtents(frameCase.managerSetsExtents);
  frame(frameCase.frame, frameCase.clientInFrame);
  if (frameCase.extents) setExtents(*frameCase.extents);
  done();
  if (frameCase.qtReckons) {
    // Qt's record has caught up with the half-built frame: the answer below is not Qt's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.windowHandle()->frameMargins() == *frameCase.qtReckons; }))
        << "Qt reckons " << text(window_.windowHandle()->frameMargins());
  }
  // Qt reads the new windows' events on a thread of its own: its record may take a moment.
  EXPECT_TRUE(QTest::qWaitFor([&] { return system_->frameAround(window_) == frameCase.reported; }))
      << "reported " << text(system_->frameAround(window_)) << ", expected " << text(frameCase.reported);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameAroundTest, testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
