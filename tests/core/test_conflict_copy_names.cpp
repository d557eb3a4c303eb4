// SPDX-License-Identifier: GPL-3.0-or-later
// Which names in the mark file's folder are a sync tool's conflict copies of it, and which
// are the calendar's own files or anyone else's.

#include "core/conflict_copy_names.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace tolve {

void PrintTo(SyncTool tool, std::ostream* os)
{
    *os << sync_tool_name(tool);
}

namespace {

using test::PrintTo;

struct NameCase {
    const char* name;
    const char* file_name;
    std::optional<SyncTool> tool;  // nothing: no conflict copy
};

class ConflictCopyNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ConflictCopyNames, TellTheToolFromTheNameAlone)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(conflict_copy_tool("tolve.ini", c.file_name), c.tool) << c.file_name;
}

INSTANTIATE_TEST_SUITE_P(
    CopiesOfSyncTools, ConflictCopyNames,
    ::testing::Values(
        NameCase{"SyncthingWithDevice", "tolve.sync-conflict-20190821-093612-ABCDEF7.ini", SyncTool::syncthing},
        NameCase{"SyncthingWithoutDevice", "tolve.sync-conflict-20190821-093612.ini", SyncTool::syncthing},
        NameCase{"NextcloudCopy", "tolve (conflicted copy 2019-08-21 093612).ini", SyncTool::nextcloud},
        NameCase{"NextcloudCopyWithUser", "tolve (conflicted copy ann 2019-08-21 093612).ini",
                 SyncTool::nextcloud},
        NameCase{"OwncloudCopy", "tolve_conflict-20190821-093612.ini", SyncTool::owncloud},
        NameCase{"DropboxCopyOfAPerson", "tolve (Ann's conflicted copy 2019-08-21).ini", SyncTool::dropbox},
        NameCase{"DropboxCopyOfAComputer", "tolve (Ann's MacBook's conflicted copy 2019-08-21).ini",
                 SyncTool::dropbox},
        NameCase{"DropboxCopyWithTypographicApostrophe", "tolve (Ann\xE2\x80\x99s conflicted copy 2019-08-21).ini",
                 SyncTool::dropbox},
        NameCase{"DropboxCopyWithoutName", "tolve (conflicted copy 2019-08-21).ini", SyncTool::dropbox},
        NameCase{"DropboxSecondCopyInside", "tolve (Ann's conflicted copy 2019-08-21 (1)).ini", SyncTool::dropbox},
        NameCase{"DropboxSecondCopyAfter", "tolve (Ann's conflicted copy 2019-08-21) (2).ini", SyncTool::dropbox},
        NameCase{"OnedriveComputer", "tolve-DESKTOP-7Q2.ini", SyncTool::onedrive},
        NameCase{"OnedriveFifteenCharacters", "tolve-LAPTOP-0123456.ini", SyncTool::onedrive}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    NoConflictCopies, ConflictCopyNames,
    ::testing::Values(
        NameCase{"TheMarkFileItself", "tolve.ini", std::nullopt},
        NameCase{"ItsLock", "tolve.ini.lock", std::nullopt}, NameCase{"ItsRecord", "tolve.ini.for", std::nullopt},
        NameCase{"ASaveTemporaryFile", "tolve.ini.A1b2C3", std::nullopt},
        NameCase{"KeptChanged", "tolve-changed-20190821-093612.ini", std::nullopt},
        NameCase{"KeptChangedSecond", "tolve-changed-20190821-093612-2.ini", std::nullopt},
        NameCase{"KeptOriginal", "tolve-original-20190821-093612.ini", std::nullopt},
        NameCase{"KeptNotRead", "tolve-not-read-20190821-093612.ini", std::nullopt},
        NameCase{"KeptSaved", "tolve-saved-20190821-093612.ini", std::nullopt},
        NameCase{"KindWordInCapitals", "tolve-SAVED.ini", std::nullopt},
        NameCase{"KindWordInCapitalsWithMore", "tolve-CHANGED-2.ini", std::nullopt},
        NameCase{"OnedriveNameTooLong", "tolve-DESKTOP-0123456789.ini", std::nullopt},
        NameCase{"OnedriveNameOfDigitsAlone", "tolve-2019.ini", std::nullopt},
        NameCase{"OnedriveNameEndingInHyphen", "tolve-DESKTOP-.ini", std::nullopt},
        NameCase{"SmallLettersAfterHyphen", "tolve-backup.ini", std::nullopt},
        NameCase{"SyncthingCopyOfAKeptCopy",
                 "tolve-changed-20190821-093612.sync-conflict-20190822-101010-ABCDEF7.ini", std::nullopt},
        NameCase{"SyncthingCopyOfATemporaryFile", "tolve.ini.A1b2C3.sync-conflict-20190822-101010-ABCDEF7",
                 std::nullopt},
        NameCase{"SyncthingDeviceTooShort", "tolve.sync-conflict-20190821-093612-ABC.ini", std::nullopt},
        NameCase{"SyncthingNoRealMonth", "tolve.sync-conflict-20191321-093612-ABCDEF7.ini", std::nullopt},
        NameCase{"SyncthingNoRealHour", "tolve.sync-conflict-20190821-253612-ABCDEF7.ini", std::nullopt},
        NameCase{"SyncthingOtherExtension", "tolve.sync-conflict-20190821-093612-ABCDEF7.txt", std::nullopt},
        NameCase{"AnotherFilesCopy", "notes.sync-conflict-20190821-093612-ABCDEF7.ini", std::nullopt},
        NameCase{"LongerStem", "tolvex.sync-conflict-20190821-093612-ABCDEF7.ini", std::nullopt},
        NameCase{"NextcloudWithoutTime", "tolve (conflicted copy 2019-08-21 0936).ini", std::nullopt},
        NameCase{"OwncloudWithDashes", "tolve_conflict-2019-08-21-093612.ini", std::nullopt},
        NameCase{"DropboxWithoutDate", "tolve (Ann's conflicted copy).ini", std::nullopt},
        NameCase{"DropboxNameWithoutOwner", "tolve (Ann conflicted copy 2019-08-21).ini", std::nullopt},
        NameCase{"DropboxNothingBeforeApostrophe", "tolve ('s conflicted copy 2019-08-21).ini", std::nullopt},
        NameCase{"DropboxTextAfter", "tolve (Ann's conflicted copy 2019-08-21) old.ini", std::nullopt},
        NameCase{"ADuplicateNumbered", "tolve (1).ini", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
