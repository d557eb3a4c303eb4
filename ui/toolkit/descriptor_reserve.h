// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A few file descriptors held from the start for the moments that must work when the process
// has none left: a box that says a save failed (its font files are opened the first time it
// draws) and the last write of the marks. Held on /dev/null, they keep the lowest numbers free
// of anything else; spent, they are given back to the process and taken again afterwards.
// On Windows, whose handles have no such small limit, it holds nothing.

namespace tolve {

// Takes the reserve; called once, first thing in main, so that it holds the lowest numbers.
void keep_descriptor_reserve();

// While it lives the reserve is free for what runs; nested ones give it back once.
class SpentReserve {
public:
    SpentReserve();
    ~SpentReserve();
    SpentReserve(const SpentReserve&) = delete;
    SpentReserve& operator=(const SpentReserve&) = delete;
};

}  // namespace tolve
