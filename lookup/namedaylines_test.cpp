/*
 * Tests WalkNameDayFile and the entry-field functions on files written to a temporary directory,
 * then checks that three readers agree. Walk and PartsOfFirstLine collect what the walk hands out.
 * ByWalking rebuilds ReadNameDays' two lists and first error from the walk alone. ByTheNotice asks
 * ReadNameDays for every day of a leap year and uses the walk to find the stop line. ByTheTools
 * reshapes ReadFixedNameDays' result into the same Reading so the two compare whole.
 */
#include "lookup/namedaylines.h"
#include "lookup/namedays.h"
#include "formats/fixednamedays.h"
#include "platform/core/errors.h"
#include "tempdir.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace talvani {

namespace {

QString WriteFile(const TempDir& dir, const QByteArray& bytes) {
    return dir.Write(QStringLiteral("menoli.dat"), bytes);
}

// Each line as its first few bytes, enough to tell the lines apart.
struct Walked {
    std::vector<std::string> lines;
    NameDayFileEnd end;
};

Walked Walk(const QByteArray& bytes) {
    TempDir dir;
    Walked out;
    // expected checks that the numbers come in order from 1, with no gap or repeat.
    size_t expected = 1;
    // QFile::encodeName turns the path into the system's bytes, the form WalkNameDayFile takes.
    out.end = WalkNameDayFile(QFile::encodeName(WriteFile(dir, bytes)), [&](size_t number, const TextLine& line) {
        EXPECT_EQ(number, expected++);
        out.lines.emplace_back(line.Bytes(1, 16));
    });
    return out;
}

// Lines this long take another path through the reader.
constexpr qsizetype LongerThanTheBuffer = qsizetype{600} * 1024;

struct WalkCase {
    const char* name;
    QByteArray file;
    std::vector<std::string> lines;
    size_t ctrlZLine;
    bool bytesAfterCtrlZ;
};

const WalkCase WalkCases[] = {
    {"EmptyFile", "", {}, 0, false},
    {"BlankLinesAreHandedOutToo", "0101a\n\n \r\n0102b", {"0101a", "", " ", "0102b"}, 0, false},
    {"CtrlZAtTheVeryEnd", "0101a\n\x1a", {"0101a"}, 2, false},
    {"CtrlZThenLineEndingsOnly", "0101a\n\x1a\r\n\n\r\r\n", {"0101a"}, 2, false},
    {"CtrlZWithTextOnItsLine", "0101a\n\x1a" "0102b\n", {"0101a"}, 2, true},
    {"CtrlZWithTextLinesLater", "\x1a\n\n\n0102b", {}, 1, true},
    {"CtrlZTwice", "\x1a\n\x1a", {}, 1, true},
    {"CtrlZInsideALineIsText", "0101a\x1a\n", {"0101a\x1a"}, 0, false},
    {"CtrlZAfterCRIsInsideTheLine", "0101a\n\r\x1a" "0102\n", {"0101a", "\x1a" "0102"}, 0, false},
    {"CtrlZAfterALongLine", QByteArray("0101") + QByteArray(LongerThanTheBuffer, 'a') + "\n\x1a\nb",
     {"0101aaaaaaaaaaaa"}, 2, true},
    {"LongLineAfterCtrlZ", "\x1a\n" + QByteArray(LongerThanTheBuffer, '\n') + QByteArray(LongerThanTheBuffer, 'b'), {}, 1, true},
};

// gtest prints a failing parameter through PrintTo; printing the name alone keeps the long byte
// arrays of the cases out of the log.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class WalkTable : public testing::TestWithParam<WalkCase> {};

TEST_P(WalkTable, LinesAndEnd) {
    const WalkCase& c = GetParam();
    const Walked got = Walk(c.file);
    EXPECT_EQ(got.lines, c.lines);
    EXPECT_EQ(got.end.CtrlZLine, c.ctrlZLine);
    EXPECT_EQ(got.end.BytesAfterCtrlZ, c.bytesAfterCtrlZ);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkTable, testing::ValuesIn(WalkCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LineParts {
    DateField month;
    DateField day;
    QString entry;
    bool cut = false;
};

LineParts PartsOfFirstLine(const QByteArray& bytes) {
    TempDir dir;
    LineParts parts;
    WalkNameDayFile(QFile::encodeName(WriteFile(dir, bytes)), [&](size_t number, const TextLine& line) {
        if (number == 1)
            parts = {MonthField(line), DayField(line), EntryText(line), EntryIsCut(line)};
    });
    return parts;
}

struct PartsCase {
    const char* name;
    QByteArray line;
    QString monthText;
    std::optional<int32_t> month;
    QString dayText;
    std::optional<int32_t> day;
    QString entry;
    bool cut;
};

const QString Emoji = QString::fromUtf8("😀");

// In BadDay, 01ab gives month 1, day text ab with no value, and no entry bytes. Exactly255 and
// 256IsCut put the limit at 255 kept characters, the 256th only setting cut. The four-byte cases
// show that the limit counts characters, not bytes, and the Windows-1253 case shows that bytes
// which are not UTF-8 still count one character each.
const PartsCase PartsCases[] = {
    {"PlainEntry", "0105Αγάπη", "01", 1, "05", 5, "Αγάπη", false},
    {"BadMonth", "1a05x", "1a", std::nullopt, "05", 5, "x", false},
    {"BadDay", "01ab", "01", 1, "ab", std::nullopt, "", false},
    {"DateCutShort", "12", "12", 12, "", std::nullopt, "", false},
    {"FieldsNamedInWindows1253", "\xc1\xe1" "05", "Αα", std::nullopt, "05", 5, "", false},
    {"Exactly255", "0101" + QByteArray(255, 'a'), "01", 1, "01", 1, QString(255, u'a'), false},
    {"256IsCut", "0101" + QByteArray(256, 'a'), "01", 1, "01", 1, QString(255, u'a'), true},
    {"Exactly255FourByteCharacters", "0101" + Emoji.repeated(255).toUtf8(), "01", 1, "01", 1,
     Emoji.repeated(255), false},
    {"256FourByteCharactersIsCut", "0101" + Emoji.repeated(256).toUtf8(), "01", 1, "01", 1,
     Emoji.repeated(255), true},
    // A lone CR makes the reader keep only the bytes it was asked to keep.
    {"256FourByteCharactersAfterALoneCRIsCut", "\r0101" + Emoji.repeated(256).toUtf8(), "01", 1, "01", 1,
     Emoji.repeated(255), true},
    {"256Windows1253CharactersIsCut", "0101" + QByteArray(256, '\xe1'), "01", 1, "01", 1,
     QString(255, u'α'), true},
};

void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.name; }

class PartsTable : public testing::TestWithParam<PartsCase> {};

TEST_P(PartsTable, FieldsAndEntry) {
    const PartsCase& c = GetParam();
    const LineParts got = PartsOfFirstLine(c.line);
    EXPECT_EQ(got.month.Text, c.monthText);
    EXPECT_EQ(got.month.Value, c.month);
    EXPECT_EQ(got.day.Text, c.dayText);
    EXPECT_EQ(got.day.Value, c.day);
    EXPECT_EQ(got.entry, c.entry);
    EXPECT_EQ(got.cut, c.cut);
}

INSTANTIATE_TEST_SUITE_P(Cases, PartsTable, testing::ValuesIn(PartsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The walk must read every file as ReadNameDays does: the same lists for
// two days and the same error at the same place.
const MonthDay Today{1, 5};
const MonthDay Tomorrow{1, 6};

struct Lists {
    QStringList simera;
    QStringList aurio;
    QString error;
    bool operator==(const Lists&) const = default;
};

// Only Exception is caught and its message kept, so a read that stops leaves the lists gathered
// before it plus an error to compare.
Lists ByReadNameDays(const QString& path) {
    Lists out;
    try {
        ReadNameDays(path, Today, Tomorrow, [&](const QString& t) { out.simera << t; },
                     [&](const QString& t) { out.aurio << t; });
    } catch (const Exception& e) {
        out.error = e.Message();
    }
    return out;
}

// Rebuilds ReadNameDays from the walk. Blank lines are skipped, and the first line with a field
// that is not a number records the NotAnInteger message, after which every later line is ignored.
// Any other line adds its entry to the list of the day it matches, with today tested first.
Lists ByWalking(const QString& path) {
    Lists out;
    WalkNameDayFile(QFile::encodeName(path), [&](size_t, const TextLine& line) {
        if (!out.error.isEmpty() || line.IsBlank())
            return;
        const DateField month = MonthField(line);
        const DateField day = DayField(line);
        if (!month.Value || !day.Value) {
            // With both fields bad the month is named, so a line abcd quotes ab.
            out.error = EConvertError::NotAnInteger(month.Value ? day.Text : month.Text).Message();
            return;
        }
        const auto matches = [&](MonthDay pair) { return *month.Value == pair.Month && *day.Value == pair.Day; };
        if (matches(Today))
            out.simera << EntryText(line);
        else if (matches(Tomorrow))
            out.aurio << EntryText(line);
    });
    return out;
}

struct SameCase {
    const char* name;
    QByteArray file;
};

const SameCase SameCases[] = {
    {"Mixed", "0105a\n\n0106b\r\n0105\xc1\xe3\n 0105x\n0105Ευγενία\n"},
    {"BadFieldStops", "0105a\n01ab\n0105b\n"},
    {"BadMonthInWindows1253", "0105a\n\xc1" "105\n"},
    {"CtrlZEnds", "0105a\n\x1a" "0105b\n"},
    {"LoneCRs", "01\r05a\rb\n0106\r\r\n"},
    {"LongEntries", "0105" + QByteArray(300, 'a') + "\n0106" + QString(300, u'α').toUtf8()},
    {"HugeLine", "0106x\n0105" + QByteArray(LongerThanTheBuffer, 'b') + "\xff\n0105y"},
    {"ShortLines", "0105a\n1\n"},
};

void PrintTo(const SameCase& c, std::ostream* os) { *os << c.name; }

class SameAsReadNameDays : public testing::TestWithParam<SameCase> {};

TEST_P(SameAsReadNameDays, ListsAndError) {
    TempDir dir;
    const QString path = WriteFile(dir, GetParam().file);
    // Lists compare whole, so the order within each list and the error text must match too.
    EXPECT_EQ(ByWalking(path), ByReadNameDays(path));
}

INSTANTIATE_TEST_SUITE_P(Files, SameAsReadNameDays, testing::ValuesIn(SameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every program reads the file as the notice does: the tools through
// formats/fixednamedays must find the same entries on the same days and
// stop at the same line, naming the same field.
struct DayEntry {
    QString day;  // MMDD
    QString text;
    bool operator==(const DayEntry&) const = default;
};

// Lets gtest print a DayEntry, as day then text, when vectors of entries differ.
void PrintTo(const DayEntry& e, std::ostream* os) { *os << e.day.toStdString() << ' ' << e.text.toStdString(); }

struct Reading {
    std::vector<DayEntry> entries;  // by day, in file order within a day
    size_t stopLine = 0;
    QString stop;  // the message, without the file's name and line
    bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& r, std::ostream* os) {
    for (const DayEntry& e : r.entries) {
        PrintTo(e, os);
        *os << " | ";
    }
    *os << "stop at line " << r.stopLine << ": " << r.stop.toStdString();
}

// Pads both numbers to two digits, so month 1, day 5 gives 0105; as strings these sort by month,
// then day.
QString DayOf(int month, int day) {
    return QStringLiteral("%1%2").arg(month, 2, 10, QChar(u'0')).arg(day, 2, 10, QChar(u'0'));
}

// The notice asked for every day of a leap year, and the walk for the line it stops at.
Reading ByTheNotice(const QString& path) {
    Reading out;
    using namespace std::chrono;
    // 2024 is a leap year, so 29 February is asked for too; one callback serves both lists, so
    // entries gather day by day in calendar order.
    for (auto d = sys_days(2024y / January / 1); d <= sys_days(2024y / December / 31); d += days(1)) {
        const year_month_day ymd(d);
        const MonthDay day{static_cast<uint16_t>(static_cast<unsigned>(ymd.month())),
                           static_cast<uint16_t>(static_cast<unsigned>(ymd.day()))};
        const auto add = [&](const QString& text) { out.entries.push_back({DayOf(day.Month, day.Day), text}); };
        try {
            ReadNameDays(path, day, day, add, add);
        } catch (const EConvertError& e) {
            out.stop = e.Message();
        }
    }
    WalkNameDayFile(QFile::encodeName(path), [&](size_t number, const TextLine& line) {
        // The stop line is the first non-blank line with a month or day that is not a number, the
        // same rule ByWalking applies.
        if (out.stopLine == 0 && !line.IsBlank() && !(MonthField(line).Value && DayField(line).Value))
            out.stopLine = number;
    });
    return out;
}

Reading ByTheTools(const std::string& path) {
    Reading out;
    const FixedNameDays read = ReadFixedNameDays(path);
    for (const FixedLine& line : read.Lines)
        out.entries.push_back({DayOf(static_cast<int>(static_cast<unsigned>(line.Date.month())),
                                     static_cast<int>(static_cast<unsigned>(line.Date.day()))),
                               QString::fromStdString(line.Text)});
    // stable_sort orders by MMDD and keeps file order within a day, matching the order ByTheNotice
    // builds by asking day after day.
    std::stable_sort(out.entries.begin(), out.entries.end(),
                     [](const DayEntry& a, const DayEntry& b) { return a.day < b.day; });
    // A stop reads as the path and a colon, the line number, anything up to ": error: ", the
    // message, then "; Talvani reads no further". With path p and message M, p:2: error: M;
    // Talvani reads no further gives stopLine 2, since stoul stops at the first non-digit, and
    // stop M.
    if (!read.Stop.empty()) {
        const std::string where = path + ":";
        const std::string rest = read.Stop.substr(where.size());
        out.stopLine = std::stoul(rest);
        const std::string error = ": error: ";
        const std::string tail = "; Talvani reads no further";
        const size_t from = rest.find(error) + error.size();
        out.stop = QString::fromStdString(rest.substr(from, rest.size() - from - tail.size()));
    }
    return out;
}

struct EveryReaderCase {
    const char* name;
    QByteArray file;
    std::vector<DayEntry> entries;
    size_t stopLine;
};

void PrintTo(const EveryReaderCase& c, std::ostream* os) { *os << c.name; }

// Long enough that the reader keeps only part of the line, so a byte past the kept ones, like the
// \xff in one case, changes neither the entry nor the stop.
const QByteArray LongerThanKept = QByteArray(LongerThanTheBuffer, 'b');

// Fields sit at fixed places, so a leading space shifts them: " 0105x" reads month 0 and day 10, a
// day that never comes, and " 1055y" reads month 1, day 05 and entry 5y. HexFields reads $1 and x5
// as 1 and 5, but 0x alone is not a number and stops the read. In Signs only +1+5 gives 1 and 5.
// DatesThatNeverCome are numbers, so they match nothing without stopping.
const EveryReaderCase EveryReaderCases[] = {
    {"LoneCRInsideALine", "01\r05a\rb\n", {{"0105", "ab"}}, 0},
    {"CRLF", "0105a\r\n0106b\r\n", {{"0105", "a"}, {"0106", "b"}}, 0},
    {"CtrlZAtTheStartOfALine", "0105a\n\x1a" "0105b\n", {{"0105", "a"}}, 0},
    {"CtrlZInsideALine", "0105a\x1a" "b\n0106c", {{"0105", "a\x1a" "b"}, {"0106", "c"}}, 0},
    {"CtrlZAfterALoneCR", "0105a\n\r\x1a" "0105\n", {{"0105", "a"}}, 2},
    {"BlankLineOfControlCharacters", "\x01\x02\t\x1f \x1a\n0105a\n", {{"0105", "a"}}, 0},
    {"LeadingBlankShiftsTheFields", " 0105x\n 1055y\n", {{"0105", "5y"}}, 0},
    {"HexFields", "$1x5a\nx1$6b\n", {{"0105", "a"}, {"0106", "b"}}, 0},
    {"HexPrefixAloneStops", "0105a\n0x05b\n0105c\n", {{"0105", "a"}}, 2},
    {"Signs", "+1-5a\n+1+5b\n-1 5c\n", {{"0105", "b"}}, 0},
    {"TwoCharacterLine", "0105a\n12\n0105b\n", {{"0105", "a"}}, 2},
    {"Entry300Characters", "0105" + QByteArray(300, 'a') + "\n0106" + QString(300, u'α').toUtf8(),
     {{"0105", QString(255, u'a')}, {"0106", QString(255, u'α')}}, 0},
    {"Windows1253", "0105\xc1\xe3\xdc\xf0\xe7\n0106\xe1\xff\n",
     {{"0105", "Αγάπη"}, {"0106", QString::fromUtf8("α\ufffd")}}, 0},
    {"BadMonthInWindows1253", "0105a\n\xc1" "105\n", {{"0105", "a"}}, 2},
    {"BadMonthSplittingAUtf8Character", "1Ά05\n", {}, 1},
    {"LeapDay", "0229Κασσιανός\n", {{"0229", "Κασσιανός"}}, 0},
    {"DatesThatNeverCome", "0000a\n9999b\n0230c\n1301d\n", {}, 0},
    {"LongLineOverTheKeptBytes", "0106x\n0105" + LongerThanKept + "\xff\n0105" + LongerThanKept + "\n",
     {{"0105", QString(255, u'b')}, {"0105", QString(255, u'b')}, {"0106", "x"}}, 0},
    {"BlankLongLineThenAStop", QByteArray(LongerThanTheBuffer, ' ') + "\n\nab\n", {}, 3},
};

class EveryReader : public testing::TestWithParam<EveryReaderCase> {};

TEST_P(EveryReader, SameDaysSameStop) {
    const EveryReaderCase& c = GetParam();
    TempDir dir;
    const QString path = WriteFile(dir, c.file);
    const Reading notice = ByTheNotice(path);
    EXPECT_EQ(notice.entries, c.entries);
    EXPECT_EQ(notice.stopLine, c.stopLine);
    // A stop message must exist exactly when a stop line is expected.
    EXPECT_EQ(notice.stop.isEmpty(), c.stopLine == 0);
    // ByTheNotice is checked against the table first and ByTheTools against it whole, so a failure
    // shows which reader strayed.
    EXPECT_EQ(ByTheTools(QFile::encodeName(path).toStdString()), notice);
}

INSTANTIATE_TEST_SUITE_P(Files, EveryReader, testing::ValuesIn(EveryReaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// FAIL() catches a walk that returns without raising; the message must match the program's own for
// a missing file.
TEST(WalkErrors, MissingFileRaisesTheProgramsError) {
    TempDir dir;
    try {
        WalkNameDayFile(QFile::encodeName(dir.Path(QStringLiteral("menoli.dat"))), [](size_t, const TextLine&) {});
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("File not found"));
    }
}

}  // namespace

}  // namespace talvani
