// SPDX-License-Identifier: GPL-3.0-or-later
#include "ical_time_zones.h"

#ifdef _WIN32
#include <libical/ical.h>
#include <windows.h>

#include <mutex>
#include <string>
#endif

namespace tolve {

#ifdef _WIN32

namespace {

// The name in the system's code page, which libical opens its files by; empty when a
// character of it has none there: a near spelling would name another folder.
std::string in_code_page(const std::wstring& name)
{
    BOOL lossy = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.c_str(), -1, nullptr, 0, nullptr,
                                         &lossy);
    if (size <= 0 || lossy)
        return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.c_str(), -1, text.data(), size, nullptr, &lossy) !=
            size ||
        lossy)
        return {};
    text.resize(static_cast<std::size_t>(size - 1));
    return text;
}

std::wstring program_file()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

// The zoneinfo folder beside the program, as libical can open it; empty if there is no way.
std::string zoneinfo_folder()
{
    std::wstring folder = program_file();
    const std::size_t slash = folder.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return {};
    folder.resize(slash);
    folder += L"\\zoneinfo";
    if (std::string name = in_code_page(folder); !name.empty())
        return name;
    // A folder whose name the code page cannot spell may still have a short name it can.
    std::wstring short_name(MAX_PATH, L'\0');
    const DWORD length = GetShortPathNameW(folder.c_str(), short_name.data(),
                                           static_cast<DWORD>(short_name.size()));
    if (length == 0 || length >= short_name.size())
        return {};
    short_name.resize(length);
    return in_code_page(short_name);
}

void point_libical_at_time_zones()
{
    // Without a folder set, libical looks for one in the folders above the program, and so in
    // any that someone else could have made there; an empty name finds no time zone instead.
    set_zone_directory(zoneinfo_folder().c_str());
}

}  // namespace

void use_time_zones_beside_program()
{
    static std::once_flag once;
    std::call_once(once, point_libical_at_time_zones);
}

#else

void use_time_zones_beside_program() {}

#endif

}  // namespace tolve
