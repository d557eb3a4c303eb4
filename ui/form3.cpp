/*
 * Having no parent, this window is top-level and no other widget deletes it.
 */
#include "form3.h"

namespace tolve {

Form3::Form3(CalendarState& state, Windows& windows) : QWidget(nullptr), state_(state), windows_(windows)
{
}

void Form3::form3_build()
{
}

}  // namespace tolve
