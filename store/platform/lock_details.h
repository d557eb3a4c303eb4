// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a lock file says of its holder, the same on every platform so that a copy on one
// system can name the holder on another sharing the folder: its process id, then its host
// name, a line each.

#include <QByteArray>
#include <QString>

namespace tolve {

QByteArray lock_details(qulonglong pid, const QString& host);

// The first bytes of another process's lock file, which it may be in the middle of writing:
// whatever lines are there.
void read_lock_details(const QByteArray& bytes, QString* pid, QString* host);

}  // namespace tolve
