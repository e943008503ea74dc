#pragma once

#include "formats/commonness.h"
#include "formats/fixednamedays.h"
#include "formats/yearentries.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace talvani {

// The user's name-day file with the movable lines merged in, as the login
// start gives it to Talvani. On each day a movable line goes before the
// first of the user's lines of that day that is no commoner (so the
// commonest name of the day leads and a feast with no names never goes
// before names), and the user's own lines keep their order. Where Talvani
// would stop reading the user's file (a Ctrl-Z, a date that is not a
// number), the movable lines not yet placed come first, so nothing in the
// user's file can hide them; from there on the user's bytes follow as
// they are, and Talvani reports the error as before.
std::string JoinedNameDays(const std::vector<DatedEntry>& movable, std::string_view userFile,
                           const Commonness& commonness);

// The user's file joined, as above, with the table's lines of the twelve
// months from `first`: the entries on their days, and on the own date of
// a fixed feast that moves the line that tells where it went
// (MovedFeastLine), placed as a feast with no names.
std::string JoinedTwelveMonths(const std::vector<MovableEntry>& table, std::chrono::year_month_day first,
                               std::string_view userFile, const Commonness& commonness);

// The texts of one day's lines in the order the joined file gives them:
// the name-day file's lines of that day in their order, with the movable
// entries of that day's own year, and the line of a fixed feast moved
// from it, placed among them as above.
std::vector<std::string> JoinedDayLines(const std::vector<FixedLine>& fixed, const std::vector<MovableEntry>& movable,
                                        const Commonness& commonness, std::chrono::sys_days day);

}  // namespace talvani
