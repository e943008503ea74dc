#pragma once

#include "base/installation.h"
#include "tools/login/logincommand.h"
#include "tools/login/userfolders.h"

#include <chrono>

namespace talvani {

// The notice at login, or with command.Daily the daily timer's: joins the
// movable feasts of the twelve months from today with the name days in a
// folder that only the user can reach, and runs talvani there. Shows
// nothing while another notice it started is open, nor on the daily start
// once a notice has been shown today. When the movable lines cannot be
// had, talvani runs in the name-day file's own folder on that file alone.
// The day is kept once talvani has ended having shown its notice. Gives
// the exit status: talvani's, or 0 when it shows nothing.
int LoginStart(const LoginCommand& command, const Installation& installation, const UserFolders& folders,
               std::chrono::year_month_day today);

}  // namespace talvani
