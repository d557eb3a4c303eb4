// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes a start and a save on a real mark file: whatever its bytes, either the reader skipped
// or changed nothing, and then the saved file reads back as the table the start showed with
// nothing kept aside, or the start kept a copy of the file that holds its bytes exactly.

#include "core/calendar_state.h"
#include "store/mark_file.h"
#include "store/mark_lines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The folders live in memory when they can: every save flushes to disk.
QTemporaryDir& folders()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/tolve-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/tolve-fuzz-XXXXXX"));
    return dir;
}

QString folder()
{
    return folders().path();
}

void fail(const char* what, const QByteArray& input)
{
    std::fprintf(stderr, "%s, for a file of %lld bytes\n", what, static_cast<long long>(input.size()));
    folders().remove();  // the abort skips its destructor
    std::abort();
}

QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QDir program(folder() + QStringLiteral("/program"));
    program.removeRecursively();
    QDir().mkpath(program.path());
    const QString path = program.filePath(tolve::mark_file_name);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
            fail("the input could not be written", input);
    }

    tolve::MarkTable expected;
    const bool lossless = tolve::read_mark_file_text(input.toStdString(), expected).lossless();
    tolve::CalendarState state;
    {
        tolve::MarkFile file({program.path(), folder() + QStringLiteral("/user")});
        file.claim();
        file.load_marks(state.marks);
        if (!(state.marks == expected))
            fail("the start read another table than the reader", input);
        file.save_marks(state.marks, tolve::SaveMoment::at_close);
    }

    tolve::MarkTable saved;
    tolve::read_mark_file_text(bytes_of(path).toStdString(), saved);
    if (!(saved == state.marks))
        fail("the saved file does not read back as the table", input);
    const QStringList kept = program.entryList({QStringLiteral("tolve-*.ini")}, QDir::Files);
    if (lossless && !kept.isEmpty())
        fail("a file that lost nothing was kept aside", input);
    if (!lossless && (kept.size() != 1 || bytes_of(program.filePath(kept[0])) != input))
        fail("the copy kept aside does not hold the file byte for byte", input);
    return 0;
}
