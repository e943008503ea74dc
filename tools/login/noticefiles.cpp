#include "tools/login/noticefiles.h"
#include "formats/datafiles.h"

namespace talvani {

namespace fs = std::filesystem;

NoticeFiles NoticeFilesOf(const fs::path& data, const fs::path& share) {
    std::error_code error;
    const fs::path names = data / NameDayFileName;
    const fs::path table = data / MovableTableName;
    return {
        .Names = fs::exists(fs::symlink_status(names, error)) ? names : share / NameDayFileName,
        .UserTable = fs::is_regular_file(table, error) ? table : fs::path(),
        .InstalledTable = share / MovableTableName,
        .Commonest = share / CommonestListName,
    };
}

}  // namespace talvani
