/*
 * Builds a parentless, hence top-level, widget that borrows both references without owning them.
 */
#include "form2.h"

namespace tolve {

Form2::Form2(CalendarState& state, Windows& windows) : QWidget(nullptr), state_(state), windows_(windows)
{
}

}  // namespace tolve
