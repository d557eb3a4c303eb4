// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_lines.h"

#include "core/mark_rules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tolve {

namespace {

constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";
constexpr char32_t replacement_character = 0xFFFD;

// A mark line's fixed places, counted from 0.
constexpr std::size_t shortest_mark_line = 16;
constexpr std::size_t head_length = 8;
constexpr std::size_t key_start = 8;
constexpr std::size_t key_length = 8;
constexpr std::size_t separator_place = 16;
constexpr std::size_t note_start = 17;

// Where a plain note has its space, an escaped one has this.
constexpr char32_t escaped_note_mark = U'\\';

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unused codes pass through
// as the C1 controls of the same value, as Windows itself converts them.
constexpr std::array<char16_t, 32> windows1252_high{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The length of the valid UTF-8 sequence that starts at text[i] (its code point in *out),
// or 0 when none starts there.
std::size_t utf8_sequence(std::string_view text, std::size_t i, char32_t* out)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        *out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (length > text.size() - i)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not valid UTF-8.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    *out = code;
    return length;
}

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string utf8_of(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text)
        append_utf8(out, c);
    return out;
}

// Decodes one line's bytes; in text detected as UTF-8 every sequence is valid, yet a
// stray byte still becomes U+FFFD rather than being misread.
void decode_line(std::string_view bytes, MarkFileEncoding encoding, std::u32string& out)
{
    out.clear();
    if (encoding == MarkFileEncoding::windows1252) {
        for (const char byte : bytes) {
            const auto b = static_cast<unsigned char>(byte);
            out += (b >= 0x80 && b <= 0x9F) ? char32_t{windows1252_high[b - 0x80]} : char32_t{b};
        }
        return;
    }
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        const std::size_t length = utf8_sequence(bytes, i, &c);
        out += length ? c : replacement_character;
        i += length ? length : 1;
    }
}

// Notes in the table are UTF-8; one that is not (it cannot come from the note dialog or the
// reader) is mended, so that the file stays UTF-8.
std::string valid_utf8(std::string_view text)
{
    if (detect_mark_file_encoding(text) == MarkFileEncoding::utf8)
        return std::string(text);
    std::u32string decoded;
    decode_line(text, MarkFileEncoding::utf8, decoded);
    return utf8_of(decoded);
}

std::u32string_view trim_spaces(std::u32string_view line)
{
    const auto first = line.find_first_not_of(U' ');
    if (first == std::u32string_view::npos)
        return {};
    const auto last = line.find_last_not_of(U' ');
    return line.substr(first, last - first + 1);
}

constexpr char32_t ascii_lower(char32_t c)
{
    return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
}

// The kind that a line's head "marked1=" .. "marked3=" names, any case; 0 for another head.
MarkKind kind_of_head(std::u32string_view head)
{
    constexpr std::u32string_view word = U"marked";
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (ascii_lower(head[i]) != word[i])
            return 0;
    }
    if (head[7] != U'=' || head[6] < U'1' || head[6] > U'3')
        return 0;
    return static_cast<MarkKind>(head[6] - U'0');
}

// A note that would not survive on one plain line: its line breaks become \r and \n,
// its backslashes \\ and its trailing spaces (which the reader trims) \s.
bool needs_escaping(std::string_view note)
{
    return note.find_first_of("\r\n") != std::string_view::npos || note.ends_with(' ');
}

std::string escaped(std::string_view note)
{
    const auto last_kept = note.find_last_not_of(' ');
    const std::size_t body = last_kept == std::string_view::npos ? 0 : last_kept + 1;
    std::string out;
    out.reserve(note.size() + 8);
    for (std::size_t i = 0; i < note.size(); ++i) {
        const char c = note[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == ' ' && i >= body)
            out += "\\s";
        else
            out += c;
    }
    return out;
}

std::string unescaped(std::u32string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\\' && i + 1 < text.size()) {
            const char32_t next = text[i + 1];
            const char32_t meant = next == U'\\'  ? U'\\'
                                   : next == U'n' ? U'\n'
                                   : next == U'r' ? U'\r'
                                   : next == U's' ? U' '
                                                  : 0;
            if (meant != 0) {
                out += meant;
                ++i;
                continue;
            }
        }
        out += c;  // a backslash that starts no escape stands for itself
    }
    return utf8_of(out);
}

std::string note_of_line(std::u32string_view line)
{
    if (line.size() <= note_start)
        return {};
    const std::u32string_view note = line.substr(note_start);
    return line[separator_place] == escaped_note_mark ? unescaped(note) : utf8_of(note);
}

// A head of the mark's shape whose kind is not 1 to 3, such as marked4=.
bool has_unknown_kind(std::u32string_view head)
{
    constexpr std::u32string_view word = U"marked";
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (ascii_lower(head[i]) != word[i])
            return false;
    }
    return head[7] == U'=';
}

// Puts the line into the first free slot if it is an acceptable mark line, and names that
// slot in *slot; else says why not. A line of spaces alone is no loss.
std::optional<LineChange> take_line(std::u32string_view line, MarkTable& table, int* slot, bool* blank)
{
    line = trim_spaces(line);
    *blank = line.empty();
    if (line.size() < shortest_mark_line)
        return LineChange::not_a_mark;
    const std::optional<std::int32_t> key = lenient_key(line.substr(key_start, key_length));
    const std::u32string_view head = line.substr(0, head_length);
    const MarkKind kind = kind_of_head(head);
    if (kind == 0)
        return has_unknown_kind(head) ? LineChange::unknown_kind : LineChange::not_a_mark;
    if (!key)
        return LineChange::key_too_large;
    // The grid and the list rely on real, distinct days.
    if (*key <= 0 || !date_of_key(*key))
        return LineChange::no_real_day;
    // A day read before counts as repeated even once the table is full.
    const DaySlot day = find_day_slot(table, *key);
    if (day.outcome == SlotSearch::found)
        return LineChange::repeated_day;
    if (day.outcome == SlotSearch::full)
        return LineChange::past_hundredth;
    table.mark_keys[day.slot] = *key;
    table.mark_kinds[day.slot] = kind;
    table.mark_notes[day.slot] = note_of_line(line);
    *slot = day.slot;
    return std::nullopt;
}

std::string_view trim_space_bytes(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void append_key(std::string& out, DateKey key)
{
    // Eight digits always: a key of the years 100 to 999 gets a leading zero, which the
    // lenient number reading passes over.
    std::array<char, 16> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), key);
    const auto length = static_cast<std::size_t>(result.ptr - digits.data());
    if (length < key_length)
        out.append(key_length - length, '0');
    out.append(digits.data(), length);
}

}  // namespace

MarkFileEncoding detect_mark_file_encoding(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = utf8_sequence(bytes, i, &c);
        if (length == 0)
            return MarkFileEncoding::windows1252;
        i += length;
    }
    return MarkFileEncoding::utf8;
}

double lenient_number(std::u32string_view text)
{
    // The characters that count, as ASCII; anything else beyond ASCII ends the number.
    std::string kept;
    kept.reserve(text.size());
    for (const char32_t c : text) {
        if (c == U' ' || c == U'\t' || c == U'\n')
            continue;
        kept += c < 0x80 ? static_cast<char>(c) : '\x01';
    }

    auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    bool negative = false;
    if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) {
        negative = kept[i] == '-';
        ++i;
    }
    std::string number;
    std::size_t digits = 0;
    for (; i < kept.size() && is_digit(kept[i]); ++i, ++digits)
        number += kept[i];
    if (i < kept.size() && kept[i] == '.') {
        number += '.';
        for (++i; i < kept.size() && is_digit(kept[i]); ++i, ++digits)
            number += kept[i];
    }
    if (digits == 0)
        return 0;
    bool exponent_negative = false;
    if (i < kept.size() && (kept[i] == 'e' || kept[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < kept.size() && (kept[j] == '+' || kept[j] == '-')) {
            exponent_negative = kept[j] == '-';
            exponent += kept[j++];
        }
        const std::size_t first_digit = j;
        for (; j < kept.size() && is_digit(kept[j]); ++j)
            exponent += kept[j];
        if (j > first_digit)  // "1e" or "1e+" alone: the number ends before the e
            number += exponent;
    }

    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range)
        value = exponent_negative ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

std::optional<std::int32_t> lenient_key(std::u32string_view text)
{
    const double value = std::floor(lenient_number(text));
    if (!std::isfinite(value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

int MarkFileReading::changed_lines() const
{
    int sum = 0;
    for (const int n : changed)
        sum += n;
    return sum;
}

MarkFileReading read_mark_file_text(std::string_view bytes, MarkTable& table, bool ended_early)
{
    if (bytes.starts_with(utf8_bom))
        bytes.remove_prefix(utf8_bom.size());

    MarkFileReading reading;
    std::u32string line;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            if (ended_early)
                break;  // the line was cut off by the failure
            end = bytes.size();
        }
        const std::string_view raw = bytes.substr(pos, end - pos);
        pos = end;
        if (pos < bytes.size())
            pos += (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2 : 1;
        ++reading.lines;
        const MarkFileEncoding encoding = detect_mark_file_encoding(raw);
        decode_line(raw, encoding, line);
        bool blank = false;
        int slot = 0;
        std::optional<LineChange> change = take_line(line, table, &slot, &blank);
        if (!change) {
            ++reading.accepted;
            if (encoding == MarkFileEncoding::windows1252)
                change = LineChange::windows1252;
            else if (trim_space_bytes(raw) !=
                     trim_space_bytes(
                         mark_line_text(table.mark_kinds[slot], table.mark_keys[slot], table.mark_notes[slot])))
                change = LineChange::rewritten;
        }
        if (change && !blank)
            ++reading.changed[static_cast<std::size_t>(*change)];
    }
    return reading;
}

std::string empty_mark_file_text()
{
    return " \r\n";
}

std::string mark_line_text(MarkKind kind, DateKey key, std::string_view note)
{
    std::string text = "marked";
    text += std::to_string(kind);
    text += '=';
    append_key(text, key);
    const std::string valid = valid_utf8(note);
    if (needs_escaping(valid)) {
        text += static_cast<char>(escaped_note_mark);
        text += escaped(valid);
    } else {
        text += ' ';
        text += valid;
    }
    return text;
}

std::string mark_file_text(const MarkTable& table)
{
    std::string text = empty_mark_file_text();
    for (int i = 0; i < max_marks; ++i) {
        const DateKey key = table.mark_keys[i];
        if (key <= 0)
            continue;
        text += mark_line_text(table.mark_kinds[i], key, table.mark_notes[i]);
        text += "\r\n";
    }
    return text;
}

}  // namespace tolve
