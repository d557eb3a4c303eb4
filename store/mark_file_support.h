// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the mark file and the copies beside it share: files read whole, new files written
// and flushed, the names of kept copies, and the pieces of the sentences told.

#include "store/mark_file.h"

#include <QByteArray>
#include <QString>

namespace tolve {

// A path as the sentences write it.
QString native(const QString& path);

// Something is there: a file, a folder, or a link, even one that leads nowhere.
bool entry_exists(const QString& path);

// Reads a whole plain file of at most largest_mark_file bytes, keeping what came before a
// failure.
MarkFileBytes read_file(const QString& path);

// Creates a file that must not exist yet, flushed to disk; on a failure nothing of it is left.
bool write_new_file(const QString& path, const QByteArray& bytes, QString* failure);

// A copy kept aside reaches the disk, under its name, before the file it keeps is replaced,
// so that a power cut cannot take both. On a failure nothing of it is left.
bool write_kept_copy(const QString& path, const QByteArray& bytes, QString* failure);

// A name beside `path` that nothing has yet: tolve-<kind>-<date>-<time>[-n].ini.
QString unused_name_beside(const QString& path, KeptCopy kind);

// A sentence of the mark file's with a count in it, in the user's language: `many`, the text
// translations are found by (marked with QT_TRANSLATE_N_NOOP for lupdate), has the translation's
// plural forms; English, never translated, takes `one` for 1. `%n` in either is the count.
QString counted(int n, const char* one, const char* many);

// Why a file too large is not read.
QString larger_than_largest();

}  // namespace tolve
