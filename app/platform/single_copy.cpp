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
#include <QtGlobal>

#include <algorithm>

namespace tolve {

QString single_copy::channel_id(const QString& lock_path)
{
    const QByteArray id = QCryptographicHash::hash(QFileInfo(lock_path).absoluteFilePath().toUtf8(),
                                                   QCryptographicHash::Sha256)
                              .toHex()
                              .left(32);
    return QString::fromLatin1(id);
}

namespace {

constexpr char wayland_token_variable[] = "XDG_ACTIVATION_TOKEN";
constexpr char startup_id_variable[] = "DESKTOP_STARTUP_ID";
const QByteArray show_word = "show";

}  // namespace

bool single_copy::valid_activation_token(const QByteArray& token)
{
    return !token.isEmpty() && token.size() <= longest_token &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

QByteArray single_copy::show_request_with(const QByteArray& token)
{
    if (!valid_activation_token(token))
        return show_request;
    return show_word + ' ' + token + '\n';
}

std::optional<QByteArray> single_copy::read_show_request(const QByteArray& line)
{
    if (line == show_request)
        return QByteArray();
    if (!line.startsWith(show_word + ' ') || !line.endsWith('\n'))
        return std::nullopt;
    const QByteArray token = line.mid(show_word.size() + 1).chopped(1);
    return valid_activation_token(token) ? token : QByteArray();
}

QByteArray single_copy::take_activation_token()
{
    const QByteArray wayland = qgetenv(wayland_token_variable);
    const QByteArray startup = qgetenv(startup_id_variable);
    qunsetenv(wayland_token_variable);
    qunsetenv(startup_id_variable);
    if (valid_activation_token(wayland))
        return wayland;
    return valid_activation_token(startup) ? startup : QByteArray();
}

void single_copy::bring_calendar_forward(WindowSet& windows, const QByteArray& token)
{
    if (!windows.calendar_window_exists() || windows.state().quitting)
        return;
    QWidget& window = windows.calendar_window();
    // A Wayland compositor is asked to activate the window, and brings it forward when it allows.
    unminimise_by_mapping_again(window);
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    // Qt's Wayland platform hands the compositor the token it finds in this variable when it
    // asks for the activation; none is left for a later activation to send again.
    const bool with_token = on_wayland() && valid_activation_token(token);
    if (with_token)
        qputenv(wayland_token_variable, token);
    window.activateWindow();
    if (with_token)
        qunsetenv(wayland_token_variable);
}

void show_running_copy(const QString& lock_path, const QString& mark_file)
{
    const QByteArray token = single_copy::take_activation_token();
    if (single_copy::ask_running_copy_to_show(lock_path, token))
        return;
    // Unused, the token lets the compositor bring the message below forward instead.
    if (!token.isEmpty())
        qputenv(wayland_token_variable, token);
    show_message({nullptr, QCoreApplication::translate("SingleCopy", "Tolve is already open with the marks in\n%1")
                               .arg(QDir::toNativeSeparators(mark_file))});
}

}  // namespace tolve
