// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>

namespace tolve {

namespace {

// A start without standard handles leaves none; a handle value copied from a parent's
// console may name nothing in this process.
bool leads_somewhere(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    SetLastError(NO_ERROR);
    return GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
}

// A stream of its own on the console's screen. The C runtime's stdout cannot be reopened
// onto it everywhere: Wine's refuses to reopen a stream that started without a handle.
std::FILE* console_stream()
{
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE)
        return nullptr;
    const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(screen), _O_TEXT);
    if (descriptor < 0) {
        CloseHandle(screen);
        return nullptr;
    }
    std::FILE* stream = _fdopen(descriptor, "w");
    if (!stream)
        _close(descriptor);
    return stream;
}

struct Streams {
    std::FILE* output = stdout;
    std::FILE* error = stderr;
};

Streams find_streams()
{
    Streams streams;
    const bool output_leads = leads_somewhere(STD_OUTPUT_HANDLE);
    const bool error_leads = leads_somewhere(STD_ERROR_HANDLE);
    if (output_leads && error_leads)
        return streams;
    // Access is denied when the program has a console already (Wine gives a window program
    // its parent's), which serves as well.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return streams;
    if (!output_leads) {
        if (std::FILE* stream = console_stream())
            streams.output = stream;
    }
    if (!error_leads) {
        if (std::FILE* stream = console_stream())
            streams.error = stream;
    }
    return streams;
}

const Streams& streams()
{
    static const Streams found = find_streams();
    return found;
}

}  // namespace

std::FILE* standard_output()
{
    return streams().output;
}

std::FILE* standard_error()
{
    return streams().error;
}

void write_bytes_unchanged(std::FILE* stream)
{
    std::fflush(stream);
    const int descriptor = _fileno(stream);
    if (descriptor >= 0)
        _setmode(descriptor, _O_BINARY);
}

void read_bytes_unchanged(std::FILE* stream)
{
    // Before anything is read, so that nothing sits in the stream's buffer in the other mode.
    const int descriptor = _fileno(stream);
    if (descriptor >= 0)
        _setmode(descriptor, _O_BINARY);
}

QString program_name_in_usage(const QString&)
{
    return QStringLiteral("tolve.exe");
}

}  // namespace tolve
