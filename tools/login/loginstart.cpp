#include "tools/login/loginstart.h"

#include "tools/login/heldsignals.h"
#include "tools/login/joinnotice.h"
#include "tools/login/lastnotice.h"
#include "tools/login/noticecontacts.h"
#include "tools/login/noticefiles.h"
#include "tools/login/privatefolder.h"
#include "tools/login/sessionfolder.h"
#include "tools/login/talvanirun.h"

#include <csignal>
#include <optional>

namespace talvani {

namespace fs = std::filesystem;

int LoginStart(const LoginCommand& command, const Installation& installation, const UserFolders& folders,
               std::chrono::year_month_day today) {
    NoticeFiles files = NoticeFilesOf(folders.Data, installation.Share);
    const fs::path alone = files.Names.parent_path();

    const std::optional<SessionFolder> session = SessionFolder::Open(folders.Runtime);
    if (session && session->Lock() == NoticeLock::HeldElsewhere)
        return 0;
    const LastNotice last(folders.State);
    if (command.Daily && last.Was(today))
        return 0;

    NoticeContacts contacts(installation.Contacts);
    files.Contacts = contacts.Cache();
    TalvaniEnd end{};
    {
        // talvani runs as a child, so that the day is kept only once it has
        // shown a notice and a folder of this start's own goes when it
        // ends; the signals that would end this start first are held.
        HeldSignals held;
        const std::optional<PrivateFolder> scratch =
            session ? std::nullopt : PrivateFolder::Make(folders.Temporary);
        const fs::path joined = session ? session->Path() : scratch ? scratch->Path() : fs::path();
        const bool join = !joined.empty() && JoinNotice(files, today, joined / NameDayFileName);
        end = RunTalvani(installation.Talvani, join ? joined : alone, command.NoticeArguments, held);
        if (end.Shown)
            last.Keep(today, command.Daily);
    }
    // With the signals as they were, which the update inherits.
    contacts.UpdateForNextStart();
    // Ended by the signal, as a service manager that stopped this start
    // expects: an exit status of 128 and its number would count as a failure.
    if (end.Signal != 0) {
        std::signal(end.Signal, SIG_DFL);
        std::raise(end.Signal);
    }
    return end.Status;
}

}  // namespace talvani
