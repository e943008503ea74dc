#include "errors.h"

#include <cerrno>
#include <gtest/gtest.h>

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

}  // namespace
