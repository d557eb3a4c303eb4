// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/checks.h"

#include "core/clock.h"
#include "core/grid.h"
#include "core/marked_dates.h"
#include "core/note_text.h"
#include "core/texts.h"
#include "store/mark_lines.h"
#include "tests/core/core_test_support.h"
#include "tests/monkey/actions.h"
#include "tests/monkey/grid_model.h"
#include "ui/calendar_window.h"
#include "ui/marked_dates_list.h"
#include "ui/marked_dates_window.h"
#include "ui/note_dialog.h"
#include "ui/note_limit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tolve::testing {
namespace {

using test::iso_text;

// The calendar's colours, as a user sees them.
QColor model_colour(ModelBack back)
{
    switch (back) {
    case ModelBack::cyan: return QColor(0, 255, 255);
    case ModelBack::green: return QColor(0, 255, 0);
    case ModelBack::white: return QColor(255, 255, 255);
    case ModelBack::kept: break;
    }
    return {};
}

// The window against the monkey's own model of the grid.
std::string check_grid(const CalendarState& state, const CalendarWindow& f)
{
    if (!f.isVisible())
        return "the grid window is hidden";
    if (std::string fault = model_grid_range_fault(state.anchor_date); !fault.empty())
        return fault + " (anchor " + iso_text(state.anchor_date) + ")";
    const ModelGrid model = model_grid(state.anchor_date, state.band_flag, local_today(), state.marks);
    if (model.start != state.grid_start)
        return "the grid starts on " + iso_text(state.grid_start) + " but its anchor " +
               iso_text(state.anchor_date) + " puts the start on " + iso_text(model.start);
    if (f.year_display()->text().toStdString() != model.year_text ||
        f.month_display()->text().toStdString() != model.month_text)
        return "the displays read " + f.month_display()->text().toStdString() +
               f.year_display()->text().toStdString() + " for an anchor in " + model.month_text + model.year_text;
    for (int column = 0; column < model_letter_months; ++column) {
        std::string shown;
        for (int index = 0; index < 6; ++index)
            shown += f.month_letter(column, index).toStdString();
        const std::string& abbrev = model.letters[column];
        if (shown != abbrev + abbrev)
            return "the month letters of column " + std::to_string(column) + " read " + shown + " for " + abbrev;
    }
    if (state.today_index != model.today_cell)
        return "today is taken for cell " + std::to_string(state.today_index) + " instead of " +
               std::to_string(model.today_cell);
    for (int i = 0; i < model_cells; ++i) {
        const ModelCell& expected = model.cells[i];
        const DayButton* cell = f.day_cell(i);
        const std::string where = "cell " + std::to_string(i) + " (" + iso_text(expected.date) + ") ";
        if (cell->caption().toStdString() != expected.caption)
            return where + "reads \"" + cell->caption().toStdString() + "\"";
        if (static_cast<int>(cell->picture()) != static_cast<int>(expected.picture))
            return where + "shows picture " + std::to_string(static_cast<int>(cell->picture())) +
                   ", its mark calls for " + std::to_string(static_cast<int>(expected.picture));
        if (cell->font().pointSize() != expected.font_points || cell->font().italic() != expected.italic)
            return where + "has " + std::to_string(cell->font().pointSize()) + "-point" +
                   (cell->font().italic() ? " italic" : "") + " figures instead of " +
                   std::to_string(expected.font_points) + "-point" + (expected.italic ? " italic" : "");
        // A note longer than the box allows comes only from a hand-made file, never here.
        const QString tip = QString::fromStdString(expected.marked ? expected.note : std::string());
        if (cell->toolTip() != tip)
            return where + "has the tooltip " + quoted(cell->toolTip()) + ", its note is " + quoted(tip);
        const QColor back = cell->back_colour();
        if (expected.back != ModelBack::kept && back != model_colour(expected.back))
            return where + "has the back colour " + back.name().toStdString() + " instead of " +
                   model_colour(expected.back).name().toStdString();
        // A marked day keeps a colour some earlier build gave its cell, or none yet.
        if (expected.back == ModelBack::kept && back.isValid() && back != model_colour(ModelBack::cyan) &&
            back != model_colour(ModelBack::green) && back != model_colour(ModelBack::white))
            return where + "has the back colour " + back.name().toStdString() + ", which no build gives";
    }
    return {};
}

std::string check_dialog(const NoteDialog* d, const Observed& seen)
{
    if (!d)
        return {};
    if (!seen.fill_in)
        return "the note dialog is open but was never filled in";
    const DateKey key = d->day_key();
    if (key != seen.fill_in->key)
        return "the note dialog works on " + std::to_string(key) + " but was filled in for " +
               std::to_string(seen.fill_in->key);
    const std::optional<Date> day = date_of_key(key);
    if (!day)
        return "the note dialog is open for no day (key " + std::to_string(key) + ")";
    const std::string caption = caption_text(*day);
    if (d->windowTitle().toStdString() != caption)
        return "the note dialog of " + iso_text(*day) + " is captioned " + quoted(d->windowTitle());
    if (seen.press_key && seen.fill_in->serial == seen.serial && key != *seen.press_key)
        return "a press on the day " + std::to_string(*seen.press_key) + " opened the note dialog of " +
               std::to_string(key);
    const QString shown = d->note_box()->toPlainText();
    const QString filled = QString::fromStdString(note_for_box(seen.fill_in->note));
    const std::string left = d->save_button()->text().toStdString();
    const std::string right = d->remove_button()->text().toStdString();
    if (d->edit_mode()) {
        if (!d->note_box()->isEnabled())
            return "the note dialog edits with its box disabled";
        if (right != "Clear Date" || left != (seen.fill_in->note.empty() ? "Save Note" : "OK"))
            return "the editing note dialog's buttons read " + left + " / " + right;
        if (!seen.typed_since_fill_in && shown != filled)
            return "the note dialog of " + iso_text(*day) + " shows " + quoted(shown) + " for the note " +
                   quoted(filled);
    } else {
        if (d->note_box()->isEnabled())
            return "the note dialog shows a note in an editable box";
        if (left != "OK" || right != "Remove Note")
            return "the viewing note dialog's buttons read " + left + " / " + right;
        if (shown != filled)
            return "the note dialog of " + iso_text(*day) + " shows " + quoted(shown) + " for the note " +
                   quoted(filled);
    }
    return {};
}

std::string check_list(const CalendarState& state, const MarkedDatesWindow* l)
{
    if (!l)
        return {};
    const std::vector<int> order = marked_dates_order(state.marks);
    MarkedDatesList* list = l->dates_list();
    if (list->count() != static_cast<int>(order.size()))
        return "the marked-dates list has " + std::to_string(list->count()) + " rows for " +
               std::to_string(order.size()) + " marks";
    for (int row = 0; row < list->count(); ++row) {
        const int s = order[static_cast<std::size_t>(row)];
        const std::string expected = list_row_text(state.marks.mark_keys[s], state.marks.mark_notes[s]);
        if (list->item(row)->text().toStdString() != expected)
            return "row " + std::to_string(row) + " of the marked-dates list reads " +
                   quoted(list->item(row)->text()) + " instead of " + quoted(QString::fromStdString(expected));
    }
    return {};
}

}  // namespace

std::string check_calendar(const CalendarState& state, const CalendarWindow& f, const NoteDialog* dialog,
                           const MarkedDatesWindow* list, const Observed& seen)
{
    if (const std::string broken = invariant_violation(state.marks); !broken.empty())
        return "the marks break their rules: " + broken;
    // Every note here came through the note dialog.
    for (int s = 0; s < mark_count(state.marks); ++s) {
        const std::string& note = state.marks.mark_notes[s];
        if (trim_note_spaces(note) != note)
            return "the note of slot " + std::to_string(s) +
                   " keeps spaces at its ends: " + quoted(QString::fromStdString(note));
        if (visible_character_count(QString::fromStdString(note)) > note_max_characters)
            return "the note of slot " + std::to_string(s) +
                   " is longer than the box allows: " + quoted(QString::fromStdString(note));
    }
    if (seen.jump_key != no_date_key) {
        const std::optional<Date> day = date_of_key(seen.jump_key);
        const auto index = day ? (*day - state.grid_start).count() : -1;
        if (index < 0 || index >= grid_cells)
            return "choosing the row of " + std::to_string(seen.jump_key) + " left its day off the grid";
        if (f.focusWidget() != f.day_cell(static_cast<int>(index)))
            return "choosing the row of " + std::to_string(seen.jump_key) + " left the focus off its cell";
    }
    if (std::string grid = check_grid(state, f); !grid.empty())
        return "the grid: " + grid;
    if (std::string note = check_dialog(dialog, seen); !note.empty())
        return note;
    if (std::string rows = check_list(state, list); !rows.empty())
        return rows;

    MarkTable read_back;
    read_mark_file_text(mark_file_text(state.marks), read_back);
    if (!(read_back == state.marks)) {
        for (int s = 0; s <= max_marks; ++s) {
            if (read_back.mark_keys[s] != state.marks.mark_keys[s] ||
                read_back.mark_kinds[s] != state.marks.mark_kinds[s] ||
                read_back.mark_notes[s] != state.marks.mark_notes[s])
                return "the mark file reads back slot " + std::to_string(s) + " as " +
                       std::to_string(read_back.mark_keys[s]) + " kind " +
                       std::to_string(read_back.mark_kinds[s]) + " note " +
                       quoted(QString::fromStdString(read_back.mark_notes[s])) + ", written from " +
                       std::to_string(state.marks.mark_keys[s]) + " kind " +
                       std::to_string(state.marks.mark_kinds[s]) + " note " +
                       quoted(QString::fromStdString(state.marks.mark_notes[s]));
        }
    }

    if (seen.expected_anchor && state.anchor_date != *seen.expected_anchor)
        return seen.step + " left the anchor on " + iso_text(state.anchor_date) + " instead of " +
               iso_text(*seen.expected_anchor);
    // A month step keeps every month in its colour by flipping the bands, a year step keeps them
    // and the current month has its bands as at start-up.
    if (seen.expected_flipped && state.band_flag != *seen.expected_flipped)
        return seen.step + " left the bands " + (state.band_flag ? "flipped" : "unflipped") +
               ", so a month changed its colour";
    if (seen.clear_all_yes && *seen.clear_all_yes && mark_count(state.marks) != 0)
        return "Clear All answered Yes left " + std::to_string(mark_count(state.marks)) + " marks";
    if (seen.clear_all_yes && !*seen.clear_all_yes && !(state.marks == seen.before))
        return "Clear All answered No changed the marks";
    return {};
}

}  // namespace tolve::testing
