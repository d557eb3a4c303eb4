// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running calendar with its real mark file in a folder of its own ("program") and a
// per-user folder beside it ("user"), the file claimed and saved as the program saves it.

#include "app/mark_saver.h"
#include "store/mark_file.h"
#include "tests/ui/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace tolve {

class CalendarMarkFileTest : public testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(temp_.isValid());
        program_ = temp_.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(program_));
        file_ = std::make_unique<MarkFile>(MarkFilePlaces{program_, temp_.filePath(QStringLiteral("user")),
                                                          temp_.filePath(QStringLiteral("locks"))});
        ASSERT_EQ(file_->claim(), MarkFileClaim::claimed);
        // The program's own saver of the file, in place of the window tests' counting one.
        wiring.reset();
        file_saver_ = mark_saver(*file_, *windows);
        wiring = std::make_unique<CalendarWiring>(*windows, *file_saver_);
    }

    void TearDown() override
    {
        wiring.reset();
        file_saver_.reset();
        WindowTest::TearDown();
    }

    void load() { load_marks(*file_, state.marks); }

    void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir temp_;
    QString program_;
    std::unique_ptr<MarkFile> file_;
    std::unique_ptr<MarkSaver> file_saver_;
};

}  // namespace tolve
