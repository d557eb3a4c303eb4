// Fuzzes the mark file reader: whatever the bytes, it must not crash or read out of bounds,
// it must leave a table that keeps the table's invariants, and what it read must survive
// being written and read again.

#include "core/mark_table.h"
#include "store/mark_lines.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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
    return 0;
}
