/*
 * Makes three forms on demand and routes calls between them. Each LazyWindow holds a factory that
 * hands its form the shared state and this object, so a form reaches the others through the
 * accessors here. Opening a form brings it to the front, while a refresh rebuilds the list only if
 * it is visible. Unloading covers form2_ and form3_ but leaves form1_ alone.
 */
#include "windows.h"

#include "core/calendar_state.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"

namespace tolve {

Windows::Windows(CalendarState& state)
    : state_(state),
      form1_([this] { return new Form1(state_, *this); }),
      form2_([this] { return new Form2(state_, *this); }),
      form3_([this] { return new Form3(state_, *this); })
{
}

// The dialogs go first: they may refer to the main window while they close.
Windows::~Windows()
{
    form2_.unload();
    form3_.unload();
}

Form1& Windows::form1()
{
    return form1_.get();
}

bool Windows::form1_exists() const
{
    return form1_.exists();
}

Form2& Windows::form2()
{
    return form2_.get();
}

Form2* Windows::existing_form2() const
{
    return form2_.existing();
}

void Windows::show_note_dialog()
{
    Form2& dialog = form2_.get();
    // Takes the day before the dialog appears, so it is not shown first with the previous one.
    dialog.take_day();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

Form3& Windows::form3()
{
    return form3_.get();
}

Form3* Windows::existing_form3() const
{
    return form3_.existing();
}

bool Windows::marked_dates_visible()
{
    return form3_.is_visible();
}

void Windows::refresh_marked_dates()
{
    if (!marked_dates_visible())
        return;
    state_.list_armed = false;
    form3_.get().form3_build();
}

void Windows::open_marked_dates()
{
    Form3& list = form3_.get();
    list.show();
    list.raise();
    list.activateWindow();
    // Built directly, without the visibility test and the disarming that refresh_marked_dates()
    // does.
    list.form3_build();
}

void Windows::unload_marked_dates()
{
    form3_.unload();
}

void Windows::unload_dialogs()
{
    form2_.unload();
    form3_.unload();
}

}  // namespace tolve
