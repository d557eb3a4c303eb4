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
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <optional>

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

namespace {

// A whole number of plain digits, with a minus sign at most; nothing else is a number here.
std::optional<qint64> strict_number(QByteArrayView text)
{
    const QByteArrayView digits = text.startsWith('-') ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 12)
        return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toByteArray().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Days from 1970 of the years 1 to 9999, and a little more either side.
constexpr qint64 farthest_day = 3'000'000;

std::optional<Date> day_number(QByteArrayView text)
{
    const std::optional<qint64> days = strict_number(text);
    if (!days || *days < -farthest_day || *days > farthest_day)
        return std::nullopt;
    return Date{std::chrono::days{*days}};
}

QByteArray with_length(const char* word, const QByteArray& bytes)
{
    return QByteArray(word) + ' ' + QByteArray::number(bytes.size()) + '\n' + bytes;
}

}  // namespace

QByteArray single_copy::import_request_bytes(const ImportRequest& request)
{
    QByteArray texts;
    for (const QByteArray& text : request.texts)
        texts += QByteArray::number(text.size()) + '\n' + text;
    QByteArray line = import_word + QByteArray::number(texts.size()) + ' ' +
                      QByteArray::number(qsizetype(request.texts.size())) + ' ' +
                      QByteArray::number(qint64(request.from.time_since_epoch().count())) + ' ' +
                      QByteArray::number(qint64(request.to.time_since_epoch().count())) + ' ' +
                      QByteArray::number(request.kind) + ' ' + (request.dry_run ? "1" : "0") + '\n';
    return line + texts;
}

std::optional<std::vector<QByteArray>> single_copy::read_import_texts(QByteArrayView bytes, int count)
{
    std::vector<QByteArray> texts;
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0 || end - at > 12)
            return std::nullopt;
        const std::optional<qint64> length = strict_number(bytes.sliced(at, end - at));
        if (!length || *length < 0 || *length > bytes.size() - (end + 1))
            return std::nullopt;
        texts.push_back(bytes.sliced(end + 1, qsizetype(*length)).toByteArray());
        at = end + 1 + qsizetype(*length);
    }
    if (at != bytes.size())
        return std::nullopt;
    return texts;
}

std::optional<single_copy::ImportHeader> single_copy::read_import_header(QByteArrayView line)
{
    if (!line.startsWith(import_word) || !line.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> words = line.sliced(import_word.size()).chopped(1).toByteArray().split(' ');
    if (words.size() != 6)
        return std::nullopt;
    const std::optional<qint64> length = strict_number(words[0]);
    const std::optional<qint64> count = strict_number(words[1]);
    const std::optional<Date> from = day_number(words[2]);
    const std::optional<Date> to = day_number(words[3]);
    const std::optional<qint64> kind = strict_number(words[4]);
    if (!length || *length < 0 || !count || *count < 1 || *count > most_import_texts || !from || !to || !kind ||
        *kind < 0 || *kind > 3 || (words[5] != "0" && words[5] != "1"))
        return std::nullopt;
    ImportHeader header;
    header.length = qsizetype(std::min<qint64>(*length, longest_import + 1));
    header.count = int(*count);
    header.request.from = *from;
    header.request.to = *to;
    header.request.kind = int(*kind);
    header.request.dry_run = words[5] == "1";
    return header;
}

QByteArray single_copy::import_answer_bytes(const ImportAnswer& answer)
{
    switch (answer.outcome) {
    case ImportAnswer::Outcome::imported: return with_length("imported", answer.report.toUtf8());
    case ImportAnswer::Outcome::not_ical: return with_length("not-ical", answer.report.toUtf8());
    case ImportAnswer::Outcome::busy: return "busy\n";
    case ImportAnswer::Outcome::too_big: return "too-big\n";
    case ImportAnswer::Outcome::no_answer: break;
    }
    return {};
}

std::optional<ImportAnswer> single_copy::read_import_answer(const QByteArray& got)
{
    const qsizetype end = got.indexOf('\n');
    if (end < 0)
        return got.size() > longest_request ? std::optional<ImportAnswer>(ImportAnswer{}) : std::nullopt;
    const QByteArray line = got.left(end);
    if (line == "busy" || line == "too-big") {
        const auto outcome = line == "busy" ? ImportAnswer::Outcome::busy : ImportAnswer::Outcome::too_big;
        return ImportAnswer{got.size() == end + 1 ? outcome : ImportAnswer::Outcome::no_answer, {}};
    }
    const QList<QByteArray> words = line.split(' ');
    const qint64 length = words.size() == 2 ? strict_number(words[1]).value_or(-1) : -1;
    if ((words[0] != "imported" && words[0] != "not-ical") || length < 0 || length > longest_import)
        return ImportAnswer{};
    const qsizetype whole = end + 1 + qsizetype(length);
    if (got.size() < whole)
        return std::nullopt;
    if (got.size() > whole)
        return ImportAnswer{};
    return ImportAnswer{words[0] == "imported" ? ImportAnswer::Outcome::imported : ImportAnswer::Outcome::not_ical,
                        QString::fromUtf8(got.mid(end + 1))};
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
