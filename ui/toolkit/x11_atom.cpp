// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_atom.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace tolve {

xcb_atom_t x11_atom(xcb_connection_t* connection, const char* name)
{
    // The 0 (only_if_exists) has the server create an atom for a name it does not know yet. The
    // call blocks until the reply comes, and the null drops any error details.
    const auto length = static_cast<std::uint16_t>(std::char_traits<char>::length(name));
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection,
                                                           xcb_intern_atom(connection, 0, length, name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t found = reply->atom;
    // The reply is malloc'ed by xcb and owned here, so the atom is copied out first.
    std::free(reply);
    return found;
}

}  // namespace tolve
