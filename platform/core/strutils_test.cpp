#include "platform/core/strutils.h"

#include <QString>
#include <gtest/gtest.h>

namespace talvani {

namespace {

struct FileNameCase {
    const char* name;
    const char* path;
    const char* fileName;
};

void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.name; }

// The program's file name is what follows the last slash or backslash.
const FileNameCase FileNameCases[] = {
    {"Unix", "/a/b/prog", "prog"},
    {"Windows", "C:\\x\\p.exe", "p.exe"},
    {"Mixed", "a/b\\c", "c"},
    {"BareName", "prog", "prog"},
    {"TrailingSlash", "dir/", ""},
    {"Empty", "", ""},
    {"Greek", "/home/Χρήστης/πρόγραμμα", "πρόγραμμα"},
};

class FileNameTable : public testing::TestWithParam<FileNameCase> {};

TEST_P(FileNameTable, AfterTheLastDelimiter) {
    const QString path = QString::fromUtf8(GetParam().path);
    EXPECT_EQ(path.mid(LastDelimiter(u"/\\", path)), QString::fromUtf8(GetParam().fileName));
}

INSTANTIATE_TEST_SUITE_P(Cases, FileNameTable, testing::ValuesIn(FileNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace talvani
