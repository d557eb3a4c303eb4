// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program as a console starts a window program: the launcher has a console of its
// own, the program gets no standard handles and inherits none, so that it prints only through
// the console it attaches to. What the console shows afterwards is written to a file.
//
//   console_launcher.exe [--stdout FILE] SCREEN PROGRAM [ARGUMENT]...
//
// --stdout gives the program FILE as its standard output (and nothing else), as a redirection
// does. SCREEN gets the console's lines, in UTF-8, without their trailing blanks; the
// launcher's status is the program's, or 100 and up for its own failures.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

int fail(const char* what)
{
    std::fprintf(stderr, "console_launcher: %s failed (error %lu)\n", what, GetLastError());
    return 100;
}

// Quotes an argument as the C runtime splits a command line; a backslash is doubled only
// before a quote.
void append_argument(std::wstring& line, const wchar_t* argument)
{
    if (!line.empty())
        line += L' ';
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t* c = argument; *c; ++c) {
        if (*c == L'\\') {
            ++backslashes;
            continue;
        }
        if (*c == L'"')
            line.append(2 * backslashes + 1, L'\\');
        else
            line.append(backslashes, L'\\');
        backslashes = 0;
        line += *c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// Every line of the screen buffer down to the cursor's.
bool read_screen(std::string& text)
{
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE)
        return false;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(screen, &info)) {
        CloseHandle(screen);
        return false;
    }
    std::wstring row(std::size_t(info.dwSize.X), L' ');
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        if (!ReadConsoleOutputCharacterW(screen, row.data(), DWORD(row.size()), COORD{0, y}, &read)) {
            CloseHandle(screen);
            return false;
        }
        std::wstring line(row.data(), read);
        line.erase(line.find_last_not_of(L' ') + 1);
        text += utf8(line) + '\n';
    }
    CloseHandle(screen);
    return true;
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    int next = 1;
    const wchar_t* stdout_file = nullptr;
    if (argc > next + 1 && std::wcscmp(argv[next], L"--stdout") == 0) {
        stdout_file = argv[next + 1];
        next += 2;
    }
    if (argc < next + 2) {
        std::fprintf(stderr, "usage: console_launcher.exe [--stdout FILE] SCREEN PROGRAM [ARGUMENT]...\n");
        return 100;
    }
    const wchar_t* screen_file = argv[next++];
    std::wstring line;
    for (int i = next; i < argc; ++i)
        append_argument(line, argv[i]);

    // A console of the launcher's own (under Wine, wineconsole's: the console Wine makes for a
    // program started without one keeps no screen to read), and no standard handles to hand
    // on: the program must find the console by itself.
    if (!GetConsoleWindow() && !AllocConsole())
        return fail("AllocConsole");
    for (const DWORD stream : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
        SetStdHandle(stream, nullptr);

    STARTUPINFOW start{};
    start.cb = sizeof start;
    HANDLE redirected = INVALID_HANDLE_VALUE;
    bool inherit = false;
    if (stdout_file) {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        redirected = CreateFileW(stdout_file, GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        if (redirected == INVALID_HANDLE_VALUE)
            return fail("CreateFile of the standard output");
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdOutput = redirected;
        inherit = true;
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[next], line.data(), nullptr, nullptr, inherit, 0, nullptr, nullptr, &start, &process))
        return fail("CreateProcess");
    if (redirected != INVALID_HANDLE_VALUE)
        CloseHandle(redirected);
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 101);
        return fail("the wait for the program");
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    std::string text;
    if (!read_screen(text))
        return fail("reading the console");
    std::FILE* out = _wfopen(screen_file, L"wb");
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0)
        return fail("writing the screen's text");
    return int(status);
}
