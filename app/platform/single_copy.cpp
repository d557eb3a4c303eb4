// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/single_copy.h"

#include "app/platform/single_copy_parts.h"
#include "core/calendar_state.h"
#include "ui/calendar_window.h"
#include "ui/toolkit/compositor_rules.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace tolve {

QString single_copy::channel_id(const QString& lock_path)
{
    const QByteArray id = QCryptographicHash::hash(QFileInfo(lock_path).absoluteFilePath().toUtf8(),
                                                   QCryptographicHash::Sha256)
                              .toHex()
                              .left(32);
    return QString::fromLatin1(id);
}

void single_copy::bring_calendar_forward(WindowSet& windows)
{
    if (!windows.calendar_window_exists() || windows.state().quitting)
        return;
    QWidget& window = windows.calendar_window();
    // A Wayland compositor is asked to activate the window, and brings it forward when it allows.
    unminimise_by_mapping_again(window);
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

void show_running_copy(const QString& lock_path, const QString& mark_file)
{
    if (single_copy::ask_running_copy_to_show(lock_path))
        return;
    show_message({nullptr, QCoreApplication::translate("SingleCopy", "Tolve is already open with the marks in\n%1")
                               .arg(QDir::toNativeSeparators(mark_file))});
}

}  // namespace tolve
