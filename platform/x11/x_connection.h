// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way the program talks to an X server: the connection (Qt's, or a short one of the
// program's own), the root window of its screen, atoms by name asked once, window properties read
// in one shape, and the client messages EWMH has a client send to the window manager.
#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::x11 {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
// A reply the program asked for itself, freed on every way out.
template <class Answer>
using Reply = std::unique_ptr<Answer, FreeReply>;

class XConnection {
 public:
  // Qt's own connection, on the screen Qt opens its windows on (`display`: the display name Qt was
  // given, null for DISPLAY's); none when the application is not on X. The offscreen platform
  // answers for X too, with no connection.
  static std::unique_ptr<XConnection> ofApplication(const char* display);
  // A connection of the program's own, closed with the object; none when no X server answers.
  static std::unique_ptr<XConnection> open(const char* display);
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  xcb_connection_t* connection() const { return connection_; }
  const xcb_screen_t& screen() const { return screen_; }
  xcb_window_t root() const { return screen_.root; }

  // The atom of that name, asked once; XCB_ATOM_NONE when the server gives none.
  xcb_atom_t atom(const std::string& name);
  // The atom only if some client has named it already, asked once; XCB_ATOM_NONE when not.
  xcb_atom_t existingAtom(const std::string& name);

  // The 32-bit values of the window's property of that type, at most `longest` of them; empty
  // when it has none of that type and format.
  std::vector<std::uint32_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t longest = 1);
  // The one 32-bit value of the property; none unless it holds exactly one.
  std::optional<std::uint32_t> value(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);
  // The property's bytes, for a property of 8-bit format; none when it has none.
  std::optional<QByteArray> text(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t longest);

  // Sends the client message about `window` to the root window, where the window manager listens,
  // and flushes it.
  void sendToWindowManager(xcb_window_t window, xcb_atom_t type, const std::uint32_t (&data)[5],
                           std::uint32_t eventMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                                                     XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);

  // Every X resource a client makes carries the client's own id bits, closed windows included.
  bool madeByThisConnection(xcb_window_t window) const;

 private:
  XConnection(xcb_connection_t* connection, const xcb_screen_t& screen, bool owned);
  xcb_atom_t askAtom(const std::string& name, bool onlyIfItExists);
  // The one reading of a property: none unless it is of that type and format.
  Reply<xcb_get_property_reply_t> read(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t longest,
                                       std::uint8_t format);

  xcb_connection_t* connection_;
  const xcb_screen_t& screen_;
  bool owned_;
  std::unordered_map<std::string, xcb_atom_t> atoms_;
  std::unordered_map<std::string, xcb_atom_t> existingAtoms_;
};

}  // namespace platform::x11
