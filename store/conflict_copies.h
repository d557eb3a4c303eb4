// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conflict copies that sync tools leave beside the mark file when two machines changed
// it (see conflict_copy_tool): each one that can be read whole as marks alone is merged
// into the table without a base (merge_marks_without_base), its marks that lost kept first
// in a tolve-changed file, and it goes once the mark file holds the merged table. Nothing
// of a copy is lost on the way: one that cannot be read, or whose marks that lost cannot be
// kept, stays where it is.

#include "core/conflict_copy_names.h"
#include "core/mark_table.h"
#include "store/platform/file_system.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tolve {

// A copy merged into the table, waiting for the table to reach the file.
struct ConflictCopyTaken {
    QString path;
    SyncTool tool = SyncTool::syncthing;
    int days_taken = 0;  // days the table did not have
    QString kept_at;     // its marks that lost, kept; empty when none did
    std::optional<FileStamp> stamp;
};

class ConflictCopies {
public:
    // Merges each conflict copy of the file `mark_file` that lies beside it into `marks`, in
    // the order of their names. A copy left as it is gets a sentence in `notices`, once for
    // as long as it stays unchanged, and is not merged again meanwhile.
    std::vector<ConflictCopyTaken> merge_into(const QString& mark_file, MarkTable& marks, QStringList* notices);

    // After the merged table was written: removes the copies when `in_file`, the mark file
    // holding that table, and leaves them else. One sentence for each copy.
    QStringList finish(const std::vector<ConflictCopyTaken>& taken, bool in_file);

private:
    // The copies left as they are, with their stamp when they were left.
    QHash<QString, std::optional<FileStamp>> left_;
};

}  // namespace tolve
