// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/descriptor_reserve.h"

#include <array>

#include <fcntl.h>
#include <unistd.h>

namespace tolve {

namespace {

// Enough for the failure box's fonts and a whole save with its fallback; see the tests of a
// calendar out of descriptors.
std::array<int, 8> reserve{-1, -1, -1, -1, -1, -1, -1, -1};
bool kept = false;
int spent_depth = 0;

void take()
{
    // What another thread took meanwhile is not fought for: the reserve keeps what it gets.
    for (int& fd : reserve) {
        if (fd < 0)
            fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
}

void give_back()
{
    for (int& fd : reserve) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

}  // namespace

void keep_descriptor_reserve()
{
    kept = true;
    take();
}

SpentReserve::SpentReserve()
{
    if (spent_depth++ == 0)
        give_back();
}

SpentReserve::~SpentReserve()
{
    if (--spent_depth == 0 && kept)
        take();
}

}  // namespace tolve
