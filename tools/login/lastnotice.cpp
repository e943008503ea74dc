#include "tools/login/lastnotice.h"

#include "base/atomicwrite.h"
#include "base/today.h"
#include "formats/movabletable.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

namespace talvani {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr char RecordName[] = "last-notice";

}  // namespace

LastNotice::LastNotice(fs::path stateFolder) : folder_(std::move(stateFolder)) {}

bool LastNotice::Was(year_month_day day) const {
    std::ifstream record(folder_ / RecordName);
    std::string kept;
    return std::getline(record, kept) && kept == IsoDate(day);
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
