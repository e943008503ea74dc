#include "check/movablecheck.h"
#include "check/testprinters.h"
#include "movable/movabletable.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace {

MovableCheckResult Check(const QByteArray& bytes) {
    const TempDir dir;
    return CheckMovableTable(dir.Write(QStringLiteral("movable.dat"), bytes));
}

TEST(CheckMovableTable, EveryBadLineTheFirstOneStops) {
    const MovableCheckResult result = Check("# comment\n\n0 Αναστάσιος\n+7x Θωμάς\r\n0230/+1 x\n+8 y\n");
    EXPECT_EQ(result.Findings,
              (std::vector<Finding>{
                  {4, Severity::Error,
                   "'+7x' is not a number of days from -80 to +80; talvani-movable stops here and prints nothing"},
                  {5, Severity::Error, "'0230' is not a date MMDD that every year has (29 February is not one)"},
              }));
    EXPECT_EQ(result.Entries, 2U);
    EXPECT_EQ(result.StopLine, 4U);
    EXPECT_EQ(MovableReportLines("t.dat", result).last(),
              "t.dat: movable table, 2 entries; talvani-movable refuses it at line 4");
}

// Counted in characters, not bytes: 255 Greek letters are 510 bytes.
TEST(CheckMovableTable, TextLongerThanShown) {
    const QByteArray shown = QString(255, QChar(u'α')).toUtf8();
    const MovableCheckResult result = Check("0 " + shown + "\n+1 " + shown + "β\n");
    EXPECT_EQ(result.Findings,
              (std::vector<Finding>{{2, Severity::Warning,
                                     "the text is longer than 255 characters; only the first 255 are shown"}}));
    EXPECT_EQ(result.StopLine, 0U);
    EXPECT_EQ(MovableReportLines("t.dat", result),
              (QStringList{"t.dat:2: warning: the text is longer than 255 characters; only the first 255 are shown",
                           "t.dat: movable table, 2 entries"}));
}

TEST(CheckMovableTable, MissingFile) {
    const TempDir dir;
    EXPECT_THROW(CheckMovableTable(dir.Path(QStringLiteral("missing.dat"))), FileError);
}

}  // namespace
