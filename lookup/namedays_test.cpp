#include "lookup/namedays.h"
#include "platform/core/errors.h"
#include "tempdir.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvani {

namespace {

const MonthDay Today{1, 5};
const MonthDay Tomorrow{1, 6};

struct Lists {
    QStringList simera;
    QStringList aurio;
    QString error;  // empty when the whole file was read
};

Lists ReadFile(const QString& path) {
    Lists out;
    try {
        ReadNameDays(path, Today, Tomorrow,
                     [&](const QString& t) { out.simera << t; },
                     [&](const QString& t) { out.aurio << t; });
    } catch (const Exception& e) {
        out.error = e.Message();
    }
    return out;
}

Lists ReadBytes(const QByteArray& bytes) {
    TempDir dir;
    return ReadFile(dir.Write(QStringLiteral("menoli.dat"), bytes));
}

struct LineCase {
    const char* name;
    QByteArray file;
    QStringList simera;
    QStringList aurio;
    QString error;
};

const QString A255(255, u'a');

const LineCase LineCases[] = {
    {"EmptyFile", "", {}, {}, {}},
    {"OnlyBlankLines", " \r\n\t\n\n \x01\x1f\n", {}, {}, {}},
    {"NoLineForEitherDay", "0101 x\n1231 y\n", {}, {}, {}},
    {"TodayAndTomorrowInFileOrder", "0106 t1\n0105 s1\n0105 s2\n0106 t2\n",
     {" s1", " s2"}, {" t1", " t2"}, {}},
    {"JustTheDateGivesAnEmptyLine", "0105", {""}, {}, {}},
    {"NothingIsTrimmed", "0105  two blanks \n", {"  two blanks "}, {}, {}},
    {"LeadingBlankShiftsTheFields", " 0105x\n", {}, {}, {}},
    {"DatesThatNeverMatch", "0000 a\n9999 b\n1332 c\n", {}, {}, {}},
    {"HexAndSignedFields", "x1x5hex\n+1+6signed\n$1 6blank\n", {"hex"}, {"signed", "blank"}, {}},
    {"CRLFEndings", "0105a\r\n0106b\r\n", {"a"}, {"b"}, {}},
    {"LoneCRIsDropped", "01\r05a\rb\n", {"ab"}, {}, {}},
    {"CRBeforeCRLF", "0105a\r\r\n", {"a"}, {}, {}},
    {"LastLineWithoutEnding", "0106b\n0105a", {"a"}, {"b"}, {}},
    {"CtrlZEndsTheText", "0105a\n\x1a" "0105b\n", {"a"}, {}, {}},
    {"CtrlZFirstReadsNothing", "\x1a garbage", {}, {}, {}},
    {"CtrlZInsideALineIsText", "0105a\x1a\n", {"a\x1a"}, {}, {}},
    {"CtrlZAfterCRIsInsideTheLine", "0105a\n\r\x1a" "0105\n", {"a"}, {}, "'\x1a" "0' is not a valid integer value"},
    {"NulBytesAreText", QByteArray("0105a\0b\n", 8), {QString::fromUtf8("a\0b", 3)}, {}, {}},
    {"TwoDigitsOnlyHasAnEmptyDay", "12\n", {}, {}, "'' is not a valid integer value"},
    {"OneDigitOnly", "0105a\n1", {"a"}, {}, "'' is not a valid integer value"},
    {"BadMonthStopsTheReading", "0105a\n1a05 x\n0105b\n", {"a"}, {}, "'1a' is not a valid integer value"},
    {"BadDayKeepsEarlierLines", "0106t\n0105a\n01ab\n0105b\n", {"a"}, {"t"}, "'ab' is not a valid integer value"},
    {"DigitThenBlank", "1 05\n", {}, {}, "'1 ' is not a valid integer value"},
    {"GreekInAField", "Ά05\n", {}, {}, "'Ά' is not a valid integer value"},
    {"Utf8Greek", "0105Ευγενία\n", {"Ευγενία"}, {}, {}},
    {"Windows1253Greek", "0105\xc1\xe3\xdc\xf0\xe7\n", {"Αγάπη"}, {}, {}},
    {"EachLineItsOwnEncoding", "0105\xc1\xe3\xdc\xf0\xe7\n0105Αγάπη\n", {"Αγάπη", "Αγάπη"}, {}, {}},
    {"InvalidUtf8ReadsAs1253", "0105\xce\xb1\xff\n", {"Ξ±\ufffd"}, {}, {}},
    {"Cut300To255", QByteArray("0105") + QByteArray(300, 'a'), {A255}, {}, {}},
    {"CutCountsGreekCharacters", QByteArray("0105") + QString(300, u'α').toUtf8(),
     {QString(255, u'α')}, {}, {}},
    {"CutCounts1253Characters", QByteArray("0105") + QByteArray(300, '\xe1'),
     {QString(255, u'α')}, {}, {}},
    {"CutNeverSplitsACharacter", QByteArray("0105") + QString::fromUtf8("😀").repeated(300).toUtf8(),
     {QString::fromUtf8("😀").repeated(255)}, {}, {}},
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineTable : public testing::TestWithParam<LineCase> {};

TEST_P(LineTable, WhatEachFileYields) {
    const LineCase& c = GetParam();
    const Lists got = ReadBytes(c.file);
    EXPECT_EQ(got.simera, c.simera);
    EXPECT_EQ(got.aurio, c.aurio);
    EXPECT_EQ(got.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineTable, testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines longer than the reader's buffer take another path through it.
TEST(LongLines, KeepTheirTextAndTheirNeighbours) {
    const QByteArray huge = QByteArray(600 * 1024, 'b');
    const Lists got = ReadBytes("0106before\n0105" + huge + "\r\n0106after\n");
    EXPECT_EQ(got.simera, QStringList{QString(255, u'b')});
    EXPECT_EQ(got.aurio, (QStringList{"before", "after"}));
    EXPECT_EQ(got.error, QString());
}

TEST(LongLines, EncodingIsDecidedByTheWholeLine) {
    const QByteArray greek = QString(200, u'α').toUtf8();
    const QByteArray tail = QByteArray(600 * 1024, 'c') + "\xff";
    const Lists valid = ReadBytes("0105" + greek + QByteArray(600 * 1024, 'c'));
    const Lists invalid = ReadBytes("0105" + greek + tail);
    EXPECT_EQ(valid.simera, QStringList{QString(200, u'α') + QString(55, u'c')});
    // Read as Windows-1253, the UTF-8 bytes of alpha are two characters.
    EXPECT_EQ(invalid.simera, QStringList{QString::fromUtf8("Ξ±").repeated(127) + QString::fromUtf8("Ξ")});
}

TEST(LongLines, BlankTailAndLoneCRsAcrossBufferEdges) {
    const QByteArray blanks = QByteArray(700 * 1024, ' ');
    QByteArray crs;
    for (int i = 0; i < 300 * 1024; ++i)
        crs += "\rd";
    const Lists got = ReadBytes(blanks + "\n" + "01\r05" + crs + "\n0106x");
    EXPECT_EQ(got.simera, QStringList{QString(255, u'd')});
    EXPECT_EQ(got.aurio, QStringList{"x"});
    EXPECT_EQ(got.error, QString());
}

TEST(FileErrors, MissingFile) {
    TempDir dir;
    const Lists got = ReadFile(dir.Path(QStringLiteral("menoli.dat")));
    EXPECT_EQ(got.error, QStringLiteral("File not found"));
    EXPECT_TRUE(got.simera.isEmpty());
}

// Anything but a regular file is refused at once, without waiting for a
// writer or reading without end; a link counts as what it points to.
struct OddFileCase {
    const char* name;
    std::function<void(const QByteArray& path)> make;
};

void PrintTo(const OddFileCase& c, std::ostream* os) { *os << c.name; }

const OddFileCase OddFiles[] = {
    {"Directory", [](const QByteArray& p) { ASSERT_EQ(::mkdir(p.constData(), 0700), 0); }},
    {"FifoWithNoWriter", [](const QByteArray& p) { ASSERT_EQ(::mkfifo(p.constData(), 0600), 0); }},
    {"LinkToDevZero", [](const QByteArray& p) { ASSERT_EQ(::symlink("/dev/zero", p.constData()), 0); }},
    {"LinkToADirectory", [](const QByteArray& p) { ASSERT_EQ(::symlink("/", p.constData()), 0); }},
    {"Socket", [](const QByteArray& p) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        ASSERT_LT(static_cast<size_t>(p.size()), sizeof addr.sun_path);
        std::memcpy(addr.sun_path, p.constData(), static_cast<size_t>(p.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
    }},
};

class OddFileTable : public testing::TestWithParam<OddFileCase> {};

TEST_P(OddFileTable, IsReportedAsAccessDenied) {
    TempDir dir;
    const QString path = dir.Path(QStringLiteral("menoli.dat"));
    GetParam().make(QFile::encodeName(path));
    try {
        ReadNameDays(path, Today, Tomorrow, [](const QString&) {}, [](const QString&) {});
        ADD_FAILURE() << "read without an error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), 5);
        EXPECT_EQ(e.Message(), QStringLiteral("File access denied"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OddFileTable, testing::ValuesIn(OddFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileErrors, ALinkToARegularFileReads) {
    TempDir dir;
    const QString target = dir.Write(QStringLiteral("real.dat"), "0105a\n");
    const QString link = dir.Path(QStringLiteral("menoli.dat"));
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    EXPECT_EQ(ReadFile(link).simera, QStringList{"a"});
}

TEST(FileErrors, AFileOnThePathWhereADirectoryShouldBe) {
    TempDir dir;
    const QString file = dir.Write(QStringLiteral("plain"), "x");
    EXPECT_EQ(ReadFile(file + QStringLiteral("/menoli.dat")).error, QStringLiteral("Invalid filename"));
}

// Root reads every file; as root the reading is tried as "nobody" in a child.
TEST(FileErrors, UnreadableFile) {
    TempDir dir;
    const QString path = dir.Write(QStringLiteral("menoli.dat"), "0105a\n");
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    if (::geteuid() != 0) {
        EXPECT_EQ(ReadFile(path).error, QStringLiteral("File access denied"));
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && ReadFile(path).error == QStringLiteral("File access denied") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(FileErrors, TheFixtureInTheRepositoryReads) {
    const Lists got = ReadFile(QStringLiteral(TALVANI_TEST_DATA "/menoli.dat"));
    EXPECT_EQ(got.error, QString());
    EXPECT_EQ(got.simera, (QStringList{"Συμεών", "Γεώργιος"}));
    EXPECT_EQ(got.aurio, QStringList{"Θεοφάνεια"});
}

}  // namespace

}  // namespace talvani
