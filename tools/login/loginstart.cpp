#include "tools/login/loginstart.h"

#include "tools/login/heldsignals.h"
#include "tools/login/joinnotice.h"
#include "tools/login/lastnotice.h"
#include "tools/login/noticecontacts.h"
#include "tools/login/noticefiles.h"
#include "tools/login/privatefolder.h"
#include "tools/login/sessionfolder.h"
#include "tools/login/talvanirun.h"

#include <optional>
#include <string>
#include <vector>

namespace talvani {

namespace fs = std::filesystem;

int LoginStart(const LoginCommand& command, const Installation& installation, const UserFolders& folders,
               std::chrono::year_month_day today) {
    NoticeFiles files = NoticeFilesOf(folders.Data, installation.Share);
    const fs::path alone = files.Names.parent_path();
    const std::vector<std::string>& arguments = command.NoticeArguments;

    const std::optional<SessionFolder> session = SessionFolder::Open(folders.Runtime);
    if (session && session->Lock() == NoticeLock::HeldElsewhere)
        return 0;
    const LastNotice last(folders.State);
    if (command.Daily && last.Was(today))
        return 0;
    last.Keep(today, command.Daily);

    files.Contacts = NoticeContactCache(installation.Contacts);
    if (session) {
        const bool joined = JoinNotice(files, today, session->Path() / NameDayFileName);
        ExecTalvani(installation.Talvani, joined ? session->Path() : alone, arguments);
    }
    // A folder of this start's own goes when talvani ends, so talvani runs
    // as a child, and the signals that would end this start first are held.
    HeldSignals held;
    {
        const std::optional<PrivateFolder> scratch = PrivateFolder::Make(folders.Temporary);
        if (scratch && JoinNotice(files, today, scratch->Path() / NameDayFileName))
            return RunTalvani(installation.Talvani, scratch->Path(), arguments, held);
    }
    // talvani would inherit them held.
    held.Restore();
    ExecTalvani(installation.Talvani, alone, arguments);
}

}  // namespace talvani
