#include "formats/movabletable.h"
#include "base/regularfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

constexpr size_t Limit = 16;

// A scratch folder with a file of each kind the reader meets.
class Files : public testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "talvani-read-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir_ = name;
        std::ofstream(Path("limit.dat"), std::ios::binary) << std::string(Limit, 'a');
        std::ofstream(Path("over.dat"), std::ios::binary) << std::string(Limit + 1, 'a');
        fs::create_symlink("limit.dat", Path("link.dat"));
        ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return name.starts_with('/') ? name : (dir_ / name).string(); }

    fs::path dir_;
};

struct ReadCase {
    const char* name;
    const char* file;
    const char* error;  // after "FILE: error: cannot be read: "; empty when read
};

const ReadCase ReadCases[] = {
    {"AtTheLimit", "limit.dat", ""},
    {"LinkToARegularFile", "link.dat", ""},
    {"OverTheLimit", "over.dat", "larger than 16 bytes"},
    {"Missing", "missing.dat", "No such file or directory"},
    {"Folder", ".", "Is a directory"},
    {"FifoWithoutAWriter", "fifo", "not a regular file"},
    {"EndlessDevice", "/dev/zero", "not a regular file"},
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadRegularFileTable : public Files, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadRegularFileTable, ReadsOrSaysWhyNot) {
    const ReadCase& c = GetParam();
    const std::string path = Path(c.file);
    try {
        EXPECT_EQ(ReadRegularFile(path, Limit), std::string(Limit, 'a'));
        EXPECT_STREQ(c.error, "") << "read";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), path + ": error: cannot be read: " + c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadRegularFileTable, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace talvani
