#pragma once

#include "tools/login/noticefiles.h"

#include <chrono>
#include <filesystem>

namespace talvani {

// Writes to output the name days of files with the movable lines of the
// twelve months from first merged in, as talvani-movable --join does: the
// commonest name of each day first, and those not yet placed before the
// point where a Ctrl-Z in the name-day file would end the reading. Of a
// name-day file with a line whose date does not convert, the lines before
// it are used, and a line at the top of the first day says which; a
// user's table that cannot be used gives way to the installed one, and a
// line after that says so. The file is written under
// a name of its own and renamed, so that talvani never reads half of it.
// False, after saying why, when the movable lines cannot be had; false
// without a word when the name days are no regular file, which talvani
// reports itself.
// The day's contacts line (contactsline.h), from the contact cache, comes
// next on each of the two days, before the day's names.
bool JoinNotice(const NoticeFiles& files, std::chrono::year_month_day first, const std::filesystem::path& output);

}  // namespace talvani
