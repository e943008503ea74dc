#include "tools/check/namedaycheck.h"
#include "tools/check/testprinters.h"
#include "platform/core/errors.h"
#include "tempdir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace talvani {

namespace {

CheckResult CheckBytes(const QByteArray& bytes) {
    TempDir dir;
    return CheckNameDayFile(QFile::encodeName(dir.Write(QStringLiteral("menoli.dat"), bytes)));
}

Finding Error(size_t line, const char* message) { return {line, Severity::Error, QString::fromUtf8(message)}; }
Finding Warning(size_t line, const char* message) { return {line, Severity::Warning, QString::fromUtf8(message)}; }
Finding Note(size_t line, const char* message) { return {line, Severity::Note, QString::fromUtf8(message)}; }

struct FileCase {
    const char* name;
    QByteArray file;
    std::vector<Finding> findings;
};

const FileCase FileCases[] = {
    {"CleanFile", "0101Βασίλειος\r\n\n0105Συμεών\n \t\n0229\n", {Note(5, "29 February: the entry is shown only in leap years")}},
    {"DateThatNeverComes", "0631Ιούνιος\n", {Warning(1, "June has no day 31; the entry is never shown")}},
    {"LeadingBlankShiftsTheFields", " 0105x\n", {Warning(1, "month 0 does not exist; the entry is never shown")}},
    {"BadMonthStops", "0101a\n1a05b\n",
     {Error(2, "'1a' is not a valid integer value. The program stops reading here.")}},
    {"BadDayIsNamedWhenTheMonthConverts", "01ab\n",
     {Error(1, "'ab' is not a valid integer value. The program stops reading here.")}},
    {"MonthIsNamedWhenBothFail", "abcd\n",
     {Error(1, "'ab' is not a valid integer value. The program stops reading here.")}},
    {"LaterBadFieldsAreNeverReached", "1a05\n0631x\n01ab\n",
     {Error(1, "'1a' is not a valid integer value. The program stops reading here."),
      Warning(2, "June has no day 31; the entry is never shown"),
      Error(3, "'ab' is not a valid integer value. The program never gets here: it stops at line 1.")}},
    {"ShortLineHasAnEmptyDay", "12\n", {Error(1, "'' is not a valid integer value. The program stops reading here.")}},
    {"FieldNamedAsWindows1253", "\xc1\xe1" "05\n",
     {Error(1, "'Αα' is not a valid integer value. The program stops reading here."),
      Note(1, "not valid UTF-8, so read as Windows-1253: \"\"")}},
    {"ByteOrderMarkBeforeTheMonth", "\xef\xbb\xbf" "0101a\n",
     {Note(1, "the line begins with a UTF-8 byte-order mark, which is read as part of the month"),
      Error(1, "'\xef\xbf\xbd\xef\xbf\xbd' is not a valid integer value. The program stops reading here.")}},
    {"Windows1253Entry", "0105\xc1\xe3\xdc\xf0\xe7\n", {Note(1, "not valid UTF-8, so read as Windows-1253: \"Αγάπη\"")}},
    {"LongWindows1253EntryIsQuotedInPart", "0105" + QByteArray(300, '\xe1'),
     {Warning(1, "the entry is longer than 255 characters; only the first 255 are shown"),
      Note(1, "not valid UTF-8, so read as Windows-1253: \"αααααααααααααααααααααααααααααααααααααααα...\"")}},
    {"Exactly255IsWhole", "0105" + QString(255, u'α').toUtf8(), {}},
    {"256IsCut", "0105" + QString(256, u'α').toUtf8(),
     {Warning(1, "the entry is longer than 255 characters; only the first 255 are shown")}},
    {"FormFeedLine", "0101a\n\f\n", {Warning(2, "blank line holding control byte 0x0C; the program skips it")}},
    {"CtrlZWithTextAfterIt", "0101a\n\x1a" "0102b\n", {Warning(2, "Ctrl-Z ends the text here; the rest of the file is never read")}},
    {"CtrlZAtTheEndIsFine", "0101a\r\n\x1a", {}},
    {"CtrlZAfterABadField", "1a05\n\x1a\n0101x",
     {Error(1, "'1a' is not a valid integer value. The program stops reading here."),
      Warning(2, "Ctrl-Z ends the text here; the rest of the file is never read")}},
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class FileTable : public testing::TestWithParam<FileCase> {};

TEST_P(FileTable, Findings) {
    const FileCase& c = GetParam();
    EXPECT_EQ(CheckBytes(c.file).Findings, c.findings);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileTable, testing::ValuesIn(FileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Counts, EntriesAndDaysWithoutOne) {
    const CheckResult got = CheckBytes("0101a\n0101b\n\n0229c\n1301d\n");
    EXPECT_EQ(got.StopLine, 0U);
    EXPECT_EQ(got.EntriesRead, 4U);
    EXPECT_EQ(got.EntriesNotReached, 0U);
    ASSERT_EQ(got.DaysWithoutEntry.size(), 364U);
    EXPECT_EQ(got.DaysWithoutEntry.front(), (MonthDay{1, 2}));
}

TEST(Counts, OnlyWhatTheProgramReadsCounts) {
    const CheckResult got = CheckBytes("0101a\n\n01xx\n0102b\n\n0103c\n");
    EXPECT_EQ(got.StopLine, 3U);
    EXPECT_EQ(got.EntriesRead, 1U);
    EXPECT_EQ(got.EntriesNotReached, 2U);
    EXPECT_EQ(got.DaysWithoutEntry.size(), 365U);
}

TEST(Counts, CtrlZEndsTheCount) {
    const CheckResult got = CheckBytes("0101a\n\x1a" "0102b\n");
    EXPECT_EQ(got.EntriesRead, 1U);
    EXPECT_EQ(got.DaysWithoutEntry.size(), 365U);
}

QString OpenError(const QString& path) {
    try {
        CheckNameDayFile(QFile::encodeName(path));
    } catch (const EInOutError& e) {
        return e.Message();
    }
    return {};
}

TEST(FileErrors, TheProgramsTexts) {
    TempDir dir;
    const QString path = dir.Path(QStringLiteral("menoli.dat"));
    EXPECT_EQ(OpenError(path), QStringLiteral("File not found"));
    ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
    EXPECT_EQ(OpenError(path), QStringLiteral("File access denied"));
}

}  // namespace

}  // namespace talvani
