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

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolve {

// How the file's bytes are turned into characters: UTF-8 when the whole file is valid
// UTF-8, else Windows-1252, the code page a Windows copy of the calendar writes.
enum class MarkFileEncoding { utf8, windows1252 };

MarkFileEncoding detect_mark_file_encoding(std::string_view bytes);

// Reads the number a text begins with the lenient way: spaces, tabs and line feeds are
// ignored anywhere; then an optional sign, digits, an optional decimal point with digits
// and an optional exponent, up to the first character that cannot continue the number.
// A text that does not begin with a number gives 0. Too large a value gives infinity.
double lenient_number(std::u32string_view text);

// The lenient number rounded down to a whole key; nothing when it does not fit 32 bits.
std::optional<std::int32_t> lenient_key(std::u32string_view text);

struct MarkFileReading {
    int lines = 0;     // lines looked at
    int accepted = 0;  // marks put into the table
};

// Fills the table's free slots, from the first one on, with the file's marks in file order
// (start-up reads into an empty table). At most 100 marks are held, reading still going on
// to the end. A line is skipped when,
// after the spaces at its ends are removed, it is 15 characters or shorter, its key is not
// a positive number, not a real date in the years 100 to 9999 or one read before, or its
// head is none of marked1= .. marked3= (case ignored). Lines end at CR LF, CR or LF; the
// last one may lack it. `ended_early` says that reading stopped at a failure, so the
// unfinished last line is left out.
MarkFileReading read_mark_file_text(std::string_view bytes, MarkTable& table,
                                    bool ended_early = false);

// The file's text for the table: the header line and one line per used slot, in UTF-8.
std::string mark_file_text(const MarkTable& table);

// The text of a file without marks: the header line alone.
std::string empty_mark_file_text();

}  // namespace tolve
