// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_system.h"

namespace tolve {

bool same_file_on_disk(const QString& a, const QString& b)
{
    const std::optional<FileStamp> first = file_stamp(a);
    const std::optional<FileStamp> second = file_stamp(b);
    return first && second && first->volume == second->volume && first->file_id == second->file_id;
}

}  // namespace tolve
