// SPDX-License-Identifier: GPL-3.0-or-later
#include "conflict_copies.h"

#include "core/mark_merge.h"
#include "store/mark_file.h"
#include "store/mark_file_support.h"
#include "store/mark_lines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <string>

namespace tolve {

namespace {

QString tool_text(SyncTool tool)
{
    const std::string_view name = sync_tool_name(tool);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// What became of a copy taken in: `n` marked days taken, the copy's path as %1 and the sync
// tool as %2. Whole sentences, so that a translation can put the copy where its language needs.
struct TakenSentence {
    const char* none;
    const char* one;
    const char* many;
};

constexpr TakenSentence not_written = {
    QT_TRANSLATE_NOOP("MarkFile",
                      "Tolve took in no marked day from the conflict copy\n%1\nthat %2 left beside the "
                      "mark file, but could not write the mark file, so the copy is left as it is."),
    "Tolve took in %n marked day from the conflict copy\n%1\nthat %2 left beside the mark file, but could not "
    "write the mark file, so the copy is left as it is.",
    QT_TRANSLATE_N_NOOP("MarkFile",
                        "Tolve took in %n marked days from the conflict copy\n%1\nthat %2 left beside "
                        "the mark file, but could not write the mark file, so the copy is left as it is.")};
constexpr TakenSentence not_removed = {
    QT_TRANSLATE_NOOP("MarkFile",
                      "Tolve took in no marked day from the conflict copy\n%1\nthat %2 left beside the "
                      "mark file, but could not remove the copy, so it is left as it is."),
    "Tolve took in %n marked day from the conflict copy\n%1\nthat %2 left beside the mark file, but could not "
    "remove the copy, so it is left as it is.",
    QT_TRANSLATE_N_NOOP("MarkFile", "Tolve took in %n marked days from the conflict copy\n%1\nthat %2 left beside "
                                    "the mark file, but could not remove the copy, so it is left as it is.")};
constexpr TakenSentence removed = {
    QT_TRANSLATE_NOOP("MarkFile",
                      "Tolve took in no marked day from the conflict copy\n%1\nthat %2 left beside the "
                      "mark file, and removed the copy."),
    "Tolve took in %n marked day from the conflict copy\n%1\nthat %2 left beside the mark file, and removed the "
    "copy.",
    QT_TRANSLATE_N_NOOP("MarkFile", "Tolve took in %n marked days from the conflict copy\n%1\nthat %2 left beside "
                                    "the mark file, and removed the copy.")};

QString taken_told(const TakenSentence& sentence, const ConflictCopyTaken& copy)
{
    const QString text = copy.days_taken == 0 ? QCoreApplication::translate("MarkFile", sentence.none)
                                              : counted(copy.days_taken, sentence.one, sentence.many);
    return text.arg(native(copy.path), tool_text(copy.tool));
}

}  // namespace

std::vector<ConflictCopyTaken> ConflictCopies::merge_into(const QString& mark_file, MarkTable& marks,
                                                          QStringList* notices)
{
    std::vector<ConflictCopyTaken> taken;
    const QFileInfo file(mark_file);
    const QDir dir = file.absoluteDir();
    const std::string mark_name = file.fileName().toStdString();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const std::string utf8 = name.toStdString();
        const std::optional<SyncTool> tool = conflict_copy_tool(mark_name, utf8);
        if (!tool)
            continue;
        ConflictCopyTaken copy{dir.filePath(name), *tool, 0, {}, file_stamp(dir.filePath(name))};
        // Left before and unchanged since: told already, and nothing new to merge.
        if (const auto it = left_.constFind(copy.path); it != left_.cend() && copy.stamp && *it == copy.stamp)
            continue;
        const auto leave = [&](const QString& told) {
            left_.insert(copy.path, copy.stamp);
            *notices += told;
        };

        // A link or another user's file is not the sync tool's to remove, nor the calendar's.
        MarkFileBytes read;
        if (is_own_plain_file(copy.path))
            read = read_file(copy.path);
        else
            read.failure = QCoreApplication::translate("MarkFile", "it is not a plain file of yours");
        MarkTable theirs{};
        if (read.complete &&
            !read_mark_file_text(
                 std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())), theirs)
                 .lossless())
            read.failure = QCoreApplication::translate("MarkFile",
                                                       "it holds lines that are not marks as Tolve writes them, "
                                                       "or more than 100 of them");
        if (!read.failure.isEmpty() || !read.complete) {
            leave(QCoreApplication::translate(
                      "MarkFile", "Tolve could not read the conflict copy\n%1\nthat %2 left beside the "
                                  "mark file whole as marks (%3), so it is left as it is.")
                      .arg(native(copy.path), tool_text(copy.tool), read.failure));
            continue;
        }

        MarkMerge merge = merge_marks_without_base(marks, theirs);
        if (!merge.set_aside.empty()) {
            MarkTable aside{};
            for (std::size_t i = 0; i < merge.set_aside.size(); ++i) {
                aside.mark_keys[i] = merge.set_aside[i].day;
                aside.mark_kinds[i] = merge.set_aside[i].kind;
                aside.mark_notes[i] = merge.set_aside[i].note;
            }
            const QString kept_at = unused_name_beside(mark_file, KeptCopy::changed);
            QString failure;
            // Kept on disk before anything of the copy is taken in: when that fails, the copy
            // stays whole and nothing of it is merged.
            if (!write_kept_copy(kept_at, QByteArray::fromStdString(mark_file_text(aside)), &failure)) {
                leave(QCoreApplication::translate("MarkFile",
                                                  "Tolve could not merge the conflict copy\n%1\nthat %2 left "
                                                  "beside the mark file: its marks that differ from Tolve's "
                                                  "could not be kept aside (%3), so it is left as it is.")
                          .arg(native(copy.path), tool_text(copy.tool), failure));
                continue;
            }
            copy.kept_at = kept_at;
        }
        copy.days_taken = static_cast<int>(merge.taken.size());
        marks = std::move(merge.merged);
        taken.push_back(std::move(copy));
    }
    return taken;
}

QStringList ConflictCopies::finish(const std::vector<ConflictCopyTaken>& taken, bool in_file)
{
    QStringList told;
    for (const ConflictCopyTaken& copy : taken) {
        QString sentence;
        // The copy goes only once the mark file holds all that was taken from it.
        if (!in_file) {
            left_.insert(copy.path, copy.stamp);
            sentence = taken_told(not_written, copy);
        } else if (!remove_file(copy.path)) {
            left_.insert(copy.path, copy.stamp);
            sentence = taken_told(not_removed, copy);
        } else {
            sentence = taken_told(removed, copy);
        }
        if (!copy.kept_at.isEmpty())
            sentence += QLatin1Char(' ') +
                        QCoreApplication::translate("MarkFile",
                                                    "Its marks that Tolve could not take in (days Tolve marks "
                                                    "otherwise, or past the hundredth mark) are kept as\n%1")
                            .arg(native(copy.kept_at));
        told += sentence;
    }
    return told;
}

}  // namespace tolve
