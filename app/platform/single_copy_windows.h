// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows side of the single-copy channel: the name of its pipe.

#include <QString>

#include <string>

namespace tolve {

// \\.\pipe\tolve-<the user's SID>-<the lock's id>; empty when the user's SID cannot be read.
std::wstring single_copy_pipe_name(const QString& lock_path);

}  // namespace tolve
