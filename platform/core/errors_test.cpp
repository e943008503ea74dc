#include "platform/core/errors.h"
#include "platform/core/errortext.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace talvani {

namespace {

struct ErrnoCase {
    const char* name;
    int err;
    int code;
    const char* text;
};

const ErrnoCase ErrnoCases[] = {
    {"NoSuchFile", ENOENT, 2, "File not found"},
    {"NotADirectoryOnThePath", ENOTDIR, 3, "Invalid filename"},
    {"NameTooLong", ENAMETOOLONG, 3, "Invalid filename"},
    {"TooManyOpenFiles", EMFILE, 4, "Too many open files"},
    {"SystemFileTableFull", ENFILE, 4, "Too many open files"},
    {"PermissionDenied", EACCES, 5, "File access denied"},
    {"IsADirectory", EISDIR, 5, "File access denied"},
    {"DiskFull", ENOSPC, 101, "Disk full"},
    // No classic counterpart: the system's own number, even where it
    // equals a classic code of another meaning.
    {"InputOutput", EIO, EIO, "I/O error 5"},
    {"NoDevice", ENXIO, ENXIO, "I/O error 6"},
};

void PrintTo(const ErrnoCase& c, std::ostream* os) { *os << c.name; }

class ErrnoTable : public testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoTable, MapsOntoClassicCodes) {
    const ErrnoCase& c = GetParam();
    const EInOutError e = EInOutError::FromErrno(c.err);
    EXPECT_EQ(e.ErrorCode(), c.code);
    EXPECT_EQ(e.Message(), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrnoTable, testing::ValuesIn(ErrnoCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FullStopCase {
    const char* name;
    const char* message;
    const char* shown;
};

void PrintTo(const FullStopCase& c, std::ostream* os) { *os << c.name; }

const FullStopCase FullStopCases[] = {
    {"Letter", "File not found", "File not found."},
    {"Quote", "'' is not a valid integer value", "'' is not a valid integer value."},
    {"Digit", "I/O error 5", "I/O error 5."},
    {"Slash", "a/", "a/."},
    {"Greek", "Σφάλμα", "Σφάλμα."},
    {"AlreadyAFullStop", "Done.", "Done."},
    {"Blank", "ends in a blank ", "ends in a blank "},
    {"Hyphen", "x-", "x-"},
    {"Empty", "", ""},
};

class FullStopTable : public testing::TestWithParam<FullStopCase> {};

TEST_P(FullStopTable, ReportText) {
    EXPECT_EQ(ErrorReportText(QString::fromUtf8(GetParam().message)),
              QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, FullStopTable, testing::ValuesIn(FullStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace talvani
