// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An X atom by its name, asked of the X server once by whoever needs it.

#include <xcb/xcb.h>

namespace tolve {

// XCB_ATOM_NONE when the server does not answer.
xcb_atom_t x11_atom(xcb_connection_t* connection, const char* name);

}  // namespace tolve
