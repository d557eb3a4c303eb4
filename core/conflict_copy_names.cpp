// SPDX-License-Identifier: GPL-3.0-or-later
#include "conflict_copy_names.h"

#include <array>
#include <cstddef>

namespace tolve {

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_capital(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Reads a fixed text off the front of `rest`.
bool take(std::string_view& rest, std::string_view text)
{
    if (!rest.starts_with(text))
        return false;
    rest.remove_prefix(text.size());
    return true;
}

// Reads `count` digits off the front of `rest`, as a number.
std::optional<int> take_number(std::string_view& rest, std::size_t count)
{
    if (rest.size() < count)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!is_digit(rest[i]))
            return std::nullopt;
        value = value * 10 + (rest[i] - '0');
    }
    rest.remove_prefix(count);
    return value;
}

// A date, its parts joined by `between` ("" or "-"): a month of 1 to 12 and a day of 1 to 31
// are enough to tell a stamp from other digits.
bool take_date(std::string_view& rest, std::string_view between)
{
    const std::optional<int> year = take_number(rest, 4);
    if (!year || !take(rest, between))
        return false;
    const std::optional<int> month = take_number(rest, 2);
    if (!month || *month < 1 || *month > 12 || !take(rest, between))
        return false;
    const std::optional<int> day = take_number(rest, 2);
    return day && *day >= 1 && *day <= 31;
}

// A time of day, HHMMSS.
bool take_time(std::string_view& rest)
{
    const std::optional<int> hour = take_number(rest, 2);
    const std::optional<int> minute = hour ? take_number(rest, 2) : std::nullopt;
    const std::optional<int> second = minute ? take_number(rest, 2) : std::nullopt;
    return second && *hour < 24 && *minute < 60 && *second < 61;
}

// " (n)", the number a tool adds when the name is taken already.
bool take_repeat(std::string_view& rest)
{
    std::string_view r = rest;
    if (!take(r, " ("))
        return false;
    std::size_t digits = 0;
    while (digits < r.size() && is_digit(r[digits]))
        ++digits;
    if (digits == 0 || digits > 4 || r.substr(digits, 1) != ")")
        return false;
    rest = r.substr(digits + 1);
    return true;
}

// Any text of one line without the characters no file name holds.
bool is_plain_text(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\')
            return false;
    }
    return !text.empty();
}

// sync-conflict-YYYYMMDD-HHMMSS[-XXXXXXX]: the device is the first seven characters of
// Syncthing's device ID, capitals and digits.
bool is_syncthing_tail(std::string_view rest)
{
    if (!take(rest, ".sync-conflict-") || !take_date(rest, "") || !take(rest, "-") || !take_time(rest))
        return false;
    if (rest.empty())
        return true;
    if (!take(rest, "-") || rest.size() != 7)
        return false;
    for (const char c : rest) {
        if (!is_capital(c) && !is_digit(c))
            return false;
    }
    return true;
}

// " (conflicted copy [user ]YYYY-MM-DD HHMMSS)"
bool is_nextcloud_tail(std::string_view rest)
{
    if (!take(rest, " (conflicted copy ") || !rest.ends_with(")"))
        return false;
    rest.remove_suffix(1);
    // The date and the time are the last 17 characters; what comes before them is a name.
    constexpr std::size_t stamp = 17;
    if (rest.size() < stamp)
        return false;
    std::string_view user = rest.substr(0, rest.size() - stamp);
    rest.remove_prefix(user.size());
    if (!user.empty() && (!user.ends_with(" ") || !is_plain_text(user)))
        return false;
    return take_date(rest, "-") && take(rest, " ") && take_time(rest) && rest.empty();
}

// "_conflict-YYYYMMDD-HHMMSS"
bool is_owncloud_tail(std::string_view rest)
{
    return take(rest, "_conflict-") && take_date(rest, "") && take(rest, "-") && take_time(rest) && rest.empty();
}

// " ([who's ]conflicted copy YYYY-MM-DD[ (n)])[ (n)]", the apostrophe plain or typographic.
bool is_dropbox_tail(std::string_view rest)
{
    if (!take(rest, " ("))
        return false;
    constexpr std::string_view marker = "conflicted copy ";
    const std::size_t at = rest.find(marker);
    if (at == std::string_view::npos)
        return false;
    const std::string_view who = rest.substr(0, at);
    rest.remove_prefix(at + marker.size());
    if (!who.empty()) {
        const bool owned = who.ends_with("'s ") || who.ends_with("\xE2\x80\x99s ");
        if (!owned || !is_plain_text(who))
            return false;
        const std::size_t mark_size = who.ends_with("'s ") ? 3 : 5;
        if (who.size() == mark_size)
            return false;  // no name before the "'s"
    }
    if (!take_date(rest, "-"))
        return false;
    take_repeat(rest);
    if (!take(rest, ")"))
        return false;
    take_repeat(rest);
    return rest.empty();
}

// "-COMPUTERNAME": Windows gives a computer's name in capitals, digits and hyphens, at most
// 15 characters, not all digits. The calendar's own copies beside the file are in small
// letters (tolve-changed-<stamp>), and its temporary files end in ".ini.XXXXXX": neither can
// match, and no word of its kinds is taken for a computer either.
bool is_onedrive_tail(std::string_view rest)
{
    if (!take(rest, "-") || rest.empty() || rest.size() > 15 || rest.front() == '-' || rest.back() == '-')
        return false;
    bool letter = false;
    for (const char c : rest) {
        if (!is_capital(c) && !is_digit(c) && c != '-')
            return false;
        letter = letter || is_capital(c);
    }
    if (!letter)
        return false;
    static constexpr std::array<std::string_view, 4> own_kinds = {"CHANGED", "ORIGINAL", "NOT-READ", "SAVED"};
    for (const std::string_view kind : own_kinds) {
        if (rest.starts_with(kind) && (rest.size() == kind.size() || rest[kind.size()] == '-'))
            return false;
    }
    return true;
}

}  // namespace

std::optional<SyncTool> conflict_copy_tool(std::string_view mark_file_name, std::string_view file_name)
{
    // Every tool keeps the file's extension at the end and puts its mark before it.
    const std::size_t dot = mark_file_name.rfind('.');
    const std::string_view stem = mark_file_name.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view()
                                                                     : mark_file_name.substr(dot);
    if (stem.empty() || file_name.size() <= mark_file_name.size() || !file_name.starts_with(stem) ||
        !file_name.ends_with(extension))
        return std::nullopt;
    std::string_view tail = file_name.substr(stem.size(), file_name.size() - stem.size() - extension.size());
    if (is_syncthing_tail(tail))
        return SyncTool::syncthing;
    if (is_nextcloud_tail(tail))
        return SyncTool::nextcloud;
    if (is_owncloud_tail(tail))
        return SyncTool::owncloud;
    if (is_dropbox_tail(tail))
        return SyncTool::dropbox;
    if (is_onedrive_tail(tail))
        return SyncTool::onedrive;
    return std::nullopt;
}

std::string_view sync_tool_name(SyncTool tool)
{
    switch (tool) {
    case SyncTool::syncthing: return "Syncthing";
    case SyncTool::nextcloud: return "Nextcloud";
    case SyncTool::owncloud: return "ownCloud";
    case SyncTool::dropbox: return "Dropbox";
    case SyncTool::onedrive: return "OneDrive";
    }
    return "a sync tool";
}

}  // namespace tolve
