// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/console.h"

namespace tolve {

std::FILE* standard_output()
{
    return stdout;
}

std::FILE* standard_error()
{
    return stderr;
}

void write_bytes_unchanged(std::FILE*) {}

void read_bytes_unchanged(std::FILE*) {}

QString program_name_in_usage(const QString& started_as)
{
    return started_as;
}

}  // namespace tolve
