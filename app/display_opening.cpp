// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_opening.h"

#include "app/translations.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace tolve {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

// The message handler is a plain function; it finds what it holds here.
struct Holding {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

Holding& holding()
{
    static Holding instance;
    return instance;
}

const char* or_null(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

// Called with the mutex held.
void pass_on(Holding& h)
{
    for (const HeldMessage& m : h.held) {
        const QMessageLogContext context(or_null(m.file), m.line, or_null(m.function), or_null(m.category));
        h.previous(m.type, context, m.text);
    }
    h.held.clear();
}

bool display_named()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Made before the lock is taken: a message while the translation loads is only held back.
    const QByteArray line = type == QtFatalMsg ? no_display_line().toLocal8Bit() + '\n' : QByteArray();
    Holding& h = holding();
    const std::lock_guard lock(h.mutex);
    if (type != QtFatalMsg) {
        h.held.push_back({type, context.file ? context.file : "", context.line,
                          context.function ? context.function : "", context.category ? context.category : "",
                          text});
        return;
    }
    // Without any display, that is all there is to say. A display that is named but cannot
    // be opened (a server gone, a plugin's library missing) is told in Qt's own words first;
    // Qt's closing advice to reinstall the program is left out.
    if (display_named())
        pass_on(h);
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Nothing has been opened that needs closing; the font thread may still be running.
    std::_Exit(1);
}

}  // namespace

QString no_display_line()
{
    // No application exists yet, so the translation is read here and not installed.
    return QStringLiteral("tolve: ") +
           translated_before_application(
               "DisplayOpening", QT_TRANSLATE_NOOP("DisplayOpening", "Tolve needs a graphical display (X11 or "
                                                                     "Wayland), and none could be opened"));
}

DisplayOpening::DisplayOpening()
{
    Holding& h = holding();
    const std::lock_guard lock(h.mutex);
    h.held.clear();
    h.previous = qInstallMessageHandler(hold_message);
}

void DisplayOpening::opened()
{
    if (!open_)
        return;
    open_ = false;
    Holding& h = holding();
    const std::lock_guard lock(h.mutex);
    qInstallMessageHandler(h.previous);
    pass_on(h);
}

DisplayOpening::~DisplayOpening()
{
    opened();
}

}  // namespace tolve
