// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the mark file, without any file: turning its bytes into marks and marks into
// its bytes. Standard C++ only, so that the reader can be fuzzed on its own.
//
// The file is a header line of one space, then one line per mark in slot order:
//   marked<kind>=<key, eight digits> <note>
// every line ending in CR LF. The reader is lenient, as hand-edited files need; the
// writer's lines always read back unchanged, also for the years 100 to 999 (the key gets
// a leading zero) and for notes with line breaks (written on one line in an escaped form,
// announced by a backslash where the space before the note would be).

#include "core/mark_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolve {

// How a line's bytes are turned into characters: UTF-8 when the line is valid UTF-8, else
// Windows-1252, the code page a Windows copy of the calendar writes. Each line is decoded
// on its own, so one stray byte cannot garble the notes of every other line.
enum class MarkFileEncoding { utf8, windows1252 };

MarkFileEncoding detect_mark_file_encoding(std::string_view bytes);

// Reads the number a text begins with the lenient way: spaces, tabs and line feeds are
// ignored anywhere; then an optional sign, digits, an optional decimal point with digits
// and an optional exponent, up to the first character that cannot continue the number.
// A text that does not begin with a number gives 0. Too large a value gives infinity.
double lenient_number(std::u32string_view text);

// The lenient number rounded down to a whole key; nothing when it does not fit 32 bits.
std::optional<std::int32_t> lenient_key(std::u32string_view text);

// Why a line of the file does not come back as it was when the table is written: it was
// skipped, or its mark will be written differently.
enum class LineChange {
    past_hundredth,  // a mark past the hundredth
    repeated_day,    // a day read before
    no_real_day,     // a key that is no real day of the years 100 to 9999
    key_too_large,   // a key that does not fit 32 bits
    unknown_kind,    // a head like marked4=
    not_a_mark,      // any other line with something on it
    windows1252,     // not valid UTF-8: read as Windows-1252, written as UTF-8
    rewritten,       // taken, but written differently (a capital head, a character
                     // before the note, a note in the escaped form it did not need ...)
};
inline constexpr std::size_t line_change_kinds = 8;

struct MarkFileReading {
    int lines = 0;     // lines looked at
    int accepted = 0;  // marks put into the table
    // Lines skipped or changed, counted by why. Lines of spaces alone (the header, empty
    // lines), the spaces at the ends of a line, its line end and a byte-order mark carry
    // nothing and are not counted.
    std::array<int, line_change_kinds> changed{};

    int changed_lines() const;
    // Writing the table gives the file back, but for what carries nothing.
    bool lossless() const { return changed_lines() == 0; }
};

// Fills the table's free slots, from the first one on, with the file's marks in file order
// (start-up reads into an empty table), and counts the lines that will not be written back
// as they were. At most 100 marks are held, reading still going on to the end. A
// byte-order mark at the start is dropped. A line is skipped when,
// after the spaces at its ends are removed, it is 15 characters or shorter, its key is not
// a positive number, not a real date in the years 100 to 9999 or one read before, or its
// head is none of marked1= .. marked3= (case ignored). Lines end at CR LF, CR or LF; the
// last one may lack it. `ended_early` says that reading stopped at a failure, so the
// unfinished last line is left out.
MarkFileReading read_mark_file_text(std::string_view bytes, MarkTable& table, bool ended_early = false);

// The file's text for the table: the header line and one line per used slot, in UTF-8.
std::string mark_file_text(const MarkTable& table);

// One mark's line as the writer writes it, without its line end.
std::string mark_line_text(MarkKind kind, DateKey key, std::string_view note);

// The text of a file without marks: the header line alone.
std::string empty_mark_file_text();

}  // namespace tolve
