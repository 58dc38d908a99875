// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The X replies the program asks for itself, freed on every way out, and atoms by name.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::x_replies {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class Answer>
using Reply = std::unique_ptr<Answer, FreeReply>;

// The atom of that name; XCB_ATOM_NONE when the server gives none, or, asked only for one that
// exists, when no client has named it yet.
inline xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name, bool onlyIfItExists = false) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, onlyIfItExists ? 1 : 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace platform::x_replies
