#include "base/fileerror.h"
#include "base/regularfile.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

constexpr size_t Limit = 16;

// A scratch folder with a file of each kind the reader meets.
class Files : public testing::Test {
protected:
    void SetUp() override {
        folder_.Write("limit.dat", std::string(Limit, 'a'));
        folder_.Write("over.dat", std::string(Limit + 1, 'a'));
        fs::create_symlink("limit.dat", Path("link.dat"));
        ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = Path("socket");
        ASSERT_LT(path.size(), sizeof address.sun_path);
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    void TearDown() override { ::close(socket_); }

    std::string Path(const std::string& name) const { return name.starts_with('/') ? name : folder_.Path(name); }

    ScratchFolder folder_;
    int socket_ = -1;
};

struct ReadCase {
    const char* name;
    const char* file;
    const char* error;  // after "cannot be read: "; empty when read
    int systemError = 0;
};

const ReadCase ReadCases[] = {
    {"AtTheLimit", "limit.dat", ""},
    {"LinkToARegularFile", "link.dat", ""},
    {"OverTheLimit", "over.dat", "larger than 16 bytes"},
    {"Missing", "missing.dat", "No such file or directory", ENOENT},
    {"Folder", ".", "Is a directory"},
    {"FifoWithoutAWriter", "fifo", "not a regular file"},
    {"Socket", "socket", "not a regular file"},
    {"EndlessDevice", "/dev/zero", "not a regular file"},
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadRegularFileTable : public Files, public testing::WithParamInterface<ReadCase> {};

// Both ways of reading: a FileError, or the problem kept for the caller's message.
TEST_P(ReadRegularFileTable, ReadsOrSaysWhyNot) {
    const ReadCase& c = GetParam();
    const std::string path = Path(c.file);
    const std::string problem = *c.error != '\0' ? std::string("cannot be read: ") + c.error : "";
    try {
        EXPECT_EQ(ReadRegularFile(path, Limit), std::string(Limit, 'a'));
        EXPECT_EQ(problem, "") << "read";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), path + ": error: " + problem);
    }

    RegularFile file(path);
    std::string bytes = "left over";
    EXPECT_EQ(file.ReadAll(Limit, bytes), problem.empty());
    EXPECT_EQ(file.Problem(), problem);
    EXPECT_EQ(bytes, problem.empty() ? std::string(Limit, 'a') : "");
    EXPECT_EQ(file.Missing(), std::string(c.name) == "Missing");
    EXPECT_EQ(file.SystemError(), c.systemError);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadRegularFileTable, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The size known before reading, so that a caller can count it against a budget.
TEST_F(Files, SizeBeforeReading) {
    EXPECT_EQ(RegularFile(Path("over.dat")).Size(), Limit + 1);
}

// A file that tells no size, as under /proc, is read whole all the same.
TEST(RegularFile, FileWithoutASize) {
    RegularFile file("/proc/self/status");
    std::string bytes;
    ASSERT_TRUE(file.ReadAll(MiB, bytes)) << file.Problem();
    EXPECT_EQ(file.Size(), 0U);
    EXPECT_TRUE(bytes.starts_with("Name:")) << bytes;
    EXPECT_EQ(RegularFile("/proc/self/status").ReadAll(4, bytes), false);
    EXPECT_EQ(bytes, "");
}

TEST(SizeText, InTheLargestWholeUnit) {
    const std::pair<uint64_t, const char*> cases[] = {
        {1000, "1000 bytes"}, {1024, "1 KiB"}, {64 * 1024, "64 KiB"}, {MiB, "1 MiB"}, {MiB + 1024, "1025 KiB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(SizeText(bytes), text);
}

}  // namespace

}  // namespace talvani
