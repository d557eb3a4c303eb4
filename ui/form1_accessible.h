#pragma once
// How assistive tools read the grid window beyond its day cells: the month and year
// displays say what they show ("Month: August", "Year: 2019"), and the month letters beside
// the grid are left out, since read one by one ("J", "U", "L") they only repeat what the
// cells and the displays already say.

namespace tolve {

// Idempotent; the grid window calls it when it is made.
void install_form1_accessibility();

}  // namespace tolve
