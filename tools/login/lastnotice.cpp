#include "tools/login/lastnotice.h"

#include "base/atomicwrite.h"
#include "base/printable.h"
#include "base/regularfile.h"
#include "base/today.h"
#include "formats/movabletable.h"
#include "tools/login/report.h"
#include "base/translate.h"

#include <cstdio>
#include <string>
#include <utility>

namespace talvani {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr char RecordName[] = "last-notice";

// A day and its line end, with room to spare; anything longer is not a day.
constexpr uint64_t MaxRecordBytes = 64;

}  // namespace

LastNotice::LastNotice(fs::path stateFolder) : folder_(std::move(stateFolder)) {}

bool LastNotice::Was(year_month_day day) const {
    // Read as every file of the user's is, so that a FIFO put in its place
    // is never waited on while this start holds the session's lock.
    const std::string path = (folder_ / RecordName).string();
    RegularFile record(path);
    std::string kept;
    if (!record.ReadAll(MaxRecordBytes, kept)) {
        if (!record.Missing())
            Report(Formatted(Tr("%s: warning: %s; taken as no notice shown"), PrintableText(path), record.Problem()));
        return false;
    }
    return kept.substr(0, kept.find('\n')) == IsoDate(day);
}

void LastNotice::Keep(year_month_day day, bool makeFolder) const {
    std::error_code error;
    if (makeFolder)
        fs::create_directories(folder_, error);
    if (!fs::is_directory(folder_, error))
        return;
    // Written as the joined file is, so that it is never read half written.
    try {
        WriteFileAtomically(IsoDate(day) + '\n', folder_ / RecordName);
    } catch (const FileError&) {
        // Let go: the notice matters more than the day kept.
    }
}

}  // namespace talvani
