// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/file_lock.h"

namespace tolve {

FileLock::~FileLock()
{
    release();
}

FileLock::Result FileLock::take(const QString& path)
{
    release();
    holder_host_.clear();
    holder_pid_.clear();
    failure_.clear();
    // A releasing owner removes its file: a lock won on a file that is no longer there is
    // worth nothing, and the next try opens the new one.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (const std::optional<Result> result = take_once(path))
            return *result;
    }
    failure_ = QStringLiteral("the lock file keeps being replaced");
    return Result::failed;
}

}  // namespace tolve
