// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/lock_details.h"

#include <QList>

namespace tolve {

QByteArray lock_details(qulonglong pid, const QString& host)
{
    return QByteArray::number(pid) + '\n' + host.toUtf8() + '\n';
}

void read_lock_details(const QByteArray& bytes, QString* pid, QString* host)
{
    if (bytes.isEmpty())
        return;
    const QList<QByteArray> lines = bytes.split('\n');
    *pid = QString::fromUtf8(lines[0]).trimmed();
    if (lines.size() > 1)
        *host = QString::fromUtf8(lines[1]).trimmed();
}

}  // namespace tolve
