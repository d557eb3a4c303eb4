// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the mark file reader: whatever the bytes, it must not crash or read out of bounds,
// it must leave a table that keeps the table's invariants, and what it read must survive
// being written and read again. And it must know what it lost: it calls a file lossless
// exactly when writing the table gives the file's lines back (spaces at their ends, line
// ends, lines of spaces alone and a byte-order mark aside), and then writing and reading
// give the same table; every other file is kept aside whole by a start.

#include "core/mark_table.h"
#include "store/mark_lines.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

tolve::MarkTable read(std::string_view bytes, bool ended_early = false)
{
    tolve::MarkTable table;
    tolve::read_mark_file_text(bytes, table, ended_early);
    return table;
}

// The lines that carry something: without a byte-order mark, line ends, the spaces at the
// ends of each line, and lines of spaces alone.
std::vector<std::string_view> meaningful_lines(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == bytes.size() ? end : end + 1);
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string_view::npos)
            lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const bool ended_early : {false, true}) {
        const tolve::MarkTable first = read(bytes, ended_early);
        if (const std::string broken = tolve::invariant_violation(first); !broken.empty())
            fail("the reader broke the table", broken);

        // A note read from a hand-made line may end in spaces, which its plain line cannot
        // keep; after one write and read the table must be a fixed point.
        const tolve::MarkTable second = read(tolve::mark_file_text(first));
        if (second.mark_keys != first.mark_keys || second.mark_kinds != first.mark_kinds)
            fail("writing and reading back changed the keys or kinds", tolve::mark_file_text(first));
        const tolve::MarkTable third = read(tolve::mark_file_text(second));
        if (!(third == second))
            fail("a written table did not read back unchanged", tolve::mark_file_text(second));
    }

    tolve::MarkTable table;
    const tolve::MarkFileReading reading = tolve::read_mark_file_text(bytes, table);
    const std::string written = tolve::mark_file_text(table);
    if (reading.lossless() != (meaningful_lines(bytes) == meaningful_lines(written)))
        fail(reading.lossless() ? "a file called lossless is not given back by the writer"
                                : "a file given back by the writer is not called lossless",
             std::string(bytes));
    if (reading.lossless() && !(read(written) == table))
        fail("a lossless file's table did not read back unchanged", written);
    return 0;
}
