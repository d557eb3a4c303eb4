// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the mark file of the start-up benchmark's full table: 100 marks, each with a note of
// 200 characters, from the first cell of today's grid on, so that every cell of the first grid
// shown is marked (the last nine lie just after it), the three kinds in turn.
//
//     full_table FILE
#include "core/clock.h"
#include "core/date_key.h"
#include "core/grid.h"
#include "core/mark_table.h"
#include "core/month_steps.h"
#include "core/note_text.h"
#include "store/mark_lines.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: full_table FILE\n");
        return 2;
    }
    const tolve::Date start = tolve::grid_start_for(tolve::today_anchor(tolve::local_today()));
    const std::string words = "Dentist at half past ten, then the long walk home by the river. ";
    tolve::MarkTable table;
    for (int slot = 0; slot < tolve::max_marks; ++slot) {
        std::string note = "Day " + std::to_string(slot + 1) + ": ";
        while (note.size() < static_cast<std::size_t>(tolve::note_max_characters))
            note += words;
        note.resize(static_cast<std::size_t>(tolve::note_max_characters));
        // The reader trims a note's edges: end on a letter, so the note stays 200 characters.
        note.back() = '.';
        table.mark_keys[slot] = tolve::make_date_key(start + std::chrono::days{slot});
        table.mark_kinds[slot] = static_cast<tolve::MarkKind>(1 + slot % 3);
        table.mark_notes[slot] = note;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << tolve::mark_file_text(table);
    out.close();
    if (!out) {
        std::fprintf(stderr, "full_table: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
