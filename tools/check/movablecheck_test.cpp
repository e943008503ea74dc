#include "tools/check/movablecheck.h"
#include "tools/check/testprinters.h"
#include "formats/movabletable.h"
#include "tempdir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvani {

namespace {

MovableCheckResult Check(const QByteArray& bytes) {
    const TempDir dir;
    return CheckMovableTable(QFile::encodeName(dir.Write(QStringLiteral("movable.dat"), bytes)).toStdString());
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

// Characters as Talvani counts them, code points: not UTF-16 units, in
// which a character past U+FFFF is two, nor letters with their accents.
struct LengthCase {
    const char* name;
    QString text;
    bool longerThanShown;
};

const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

const LengthCase LengthCases[] = {
    {"GreekLettersToTheLimit", QString(255, QChar(u'α')), false},
    {"EmojiToTheLimit", Emoji.repeated(255), false},
    {"EmojiPastTheLimit", Emoji.repeated(256), true},
    {"CombiningAccentsCountOnTheirOwn", QString::fromUtf8("\xCE\xB1\xCC\x81").repeated(128), true},
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class LengthTable : public testing::TestWithParam<LengthCase> {};

TEST_P(LengthTable, WarnsPast255Characters) {
    const MovableCheckResult result = Check("0 " + GetParam().text.toUtf8() + "\n");
    EXPECT_EQ(result.Entries, 1U);
    EXPECT_EQ(!result.Findings.empty(), GetParam().longerThanShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, LengthTable, testing::ValuesIn(LengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckMovableTable, MissingFile) {
    const TempDir dir;
    EXPECT_THROW(CheckMovableTable(QFile::encodeName(dir.Path(QStringLiteral("missing.dat"))).toStdString()), FileError);
}

}  // namespace

}  // namespace talvani
