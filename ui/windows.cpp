#include "windows.h"

#include "core/calendar_state.h"
#include "ui/form1.h"

namespace tolve {

Windows::Windows(CalendarState& state)
    : state_(state), form1_([this] { return new Form1(state_, *this); })
{
}

Windows::~Windows() = default;

Form1& Windows::form1()
{
    return form1_.get();
}

bool Windows::form1_exists() const
{
    return form1_.exists();
}

void Windows::show_note_dialog()
{
}

bool Windows::marked_dates_visible()
{
    return false;
}

void Windows::refresh_marked_dates()
{
    if (!marked_dates_visible())
        return;
    state_.list_armed = false;
}

void Windows::unload_dialogs()
{
}

}  // namespace tolve
