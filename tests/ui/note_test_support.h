// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the day-cell and note-dialog tests share: presses on a cell as the user makes them,
// and the mark a day holds.

#include "window_fixture.h"

#include "ui/note_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>
#include <string>

namespace tolve::testing {

enum class Press { left, right, middle, keyboard, left_released_outside, menu_key, shift_f10, edit_note_action };

inline const char* press_name(Press press)
{
    switch (press) {
    case Press::left: return "left";
    case Press::right: return "right";
    case Press::middle: return "middle";
    case Press::keyboard: return "keyboard";
    case Press::left_released_outside: return "left released outside";
    case Press::menu_key: return "Menu key";
    case Press::shift_f10: return "Shift+F10";
    case Press::edit_note_action: return "Edit note action";
    }
    return "?";
}

struct DayMark {
    MarkKind kind = 0;  // 0: unmarked
    std::string note;
    bool operator==(const DayMark&) const = default;
};

inline void PrintTo(const DayMark& mark, std::ostream* os)
{
    *os << "kind " << mark.kind << " note \"" << mark.note << "\"";
}

class NoteWindowTest : public WindowTest {
protected:
    static constexpr int today_cell = 17;  // 1 August 2019 in the grid from 15 July 2019

    // Before the first build, the cell the build will give the date.
    Date first_cell_date() const
    {
        return state.grid_start == Date{} ? grid_start_for(state.anchor_date) : state.grid_start;
    }

    Date date_of_cell(int cell) const { return first_cell_date() + std::chrono::days{cell}; }

    int cell_of(Date date) const { return static_cast<int>((date - first_cell_date()).count()); }

    void press(Press how, int cell)
    {
        DayButton* button = calendar_window().day_cell(cell);
        switch (how) {
        case Press::left: QTest::mouseClick(button, Qt::LeftButton); break;
        case Press::right: QTest::mouseClick(button, Qt::RightButton); break;
        case Press::middle: QTest::mouseClick(button, Qt::MiddleButton); break;
        case Press::keyboard: QTest::keyClick(button, Qt::Key_Space); break;
        case Press::left_released_outside:
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-10, -10));
            break;
        case Press::menu_key: QTest::keyClick(button, Qt::Key_Menu); break;
        case Press::shift_f10: QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier); break;
        case Press::edit_note_action:
            // What a screen reader asks for; the cell acts once the request is answered.
            accessible(button)->actionInterface()->doAction(QStringLiteral("Edit note"));
            QApplication::processEvents();
            break;
        }
    }

    DayMark mark_of(Date date) const
    {
        const DateKey key = make_date_key(date);
        for (int s = 0; s < max_marks; ++s) {
            if (state.marks.mark_keys[s] == key)
                return {state.marks.mark_kinds[s], state.marks.mark_notes[s]};
        }
        return {};
    }

    int slot_of(Date date) const
    {
        const DateKey key = make_date_key(date);
        for (int s = 0; s < max_marks; ++s) {
            if (state.marks.mark_keys[s] == key)
                return s;
        }
        return -1;
    }

    // Marks days of 2021, far outside the grid, until the table holds n marks.
    void fill_marks_to(int n)
    {
        for (int i = 0; mark_count(state.marks) < n; ++i)
            add_mark(ymd(2021, 1, 1) + std::chrono::days{i}, static_cast<MarkKind>(1 + i % 3));
    }

    NoteDialog* dialog() const { return windows->existing_note_dialog(); }
    bool dialog_visible() const { return dialog() && dialog()->isVisible(); }

    // Waits until the dialog is the active window, that is until it has filled itself in.
    NoteDialog& active_dialog()
    {
        EXPECT_TRUE(dialog());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog()));
        return *dialog();
    }
};

}  // namespace tolve::testing
