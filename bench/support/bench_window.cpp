// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_window.h"

#include "core/calendar_state.h"
#include "core/clock.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace tolve::bench {

namespace {

QtMessageHandler default_handler = nullptr;
const char* dropped_fragment = nullptr;

void drop_or_pass(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String(dropped_fragment)))
        default_handler(type, context, message);
}

}  // namespace

void use_offscreen_without_display()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void drop_messages_containing(const char* fragment)
{
    dropped_fragment = fragment;
    default_handler = qInstallMessageHandler(drop_or_pass);
}

void start_today(CalendarState& state)
{
    state.anchor_date = local_today();
    state.focus_index = -1;
}

}  // namespace tolve::bench
