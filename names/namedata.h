#pragma once

#include "formats/movableentry.h"
#include "formats/fixednamedays.h"
#include "formats/namestable.h"
#include "names/twelvemonths.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace talvani {

// How many names of the user's name-day file are looked up: far more than
// any calendar holds (the shipped one has under a thousand), and few enough
// that the index of a huge file stays small and quick to build.
inline constexpr size_t MaxUserNames = 20000;

// Where the name data is read from: the user's own files first, then the
// installed ones.
struct DataFolders {
    std::filesystem::path User;       // empty when there is none
    std::filesystem::path Installed;  // share/talvani of the installation
};

// The name-day files as read, before they are dated.
struct NameFiles {
    std::vector<FixedLine> Fixed;       // menoli.dat
    std::vector<MovableEntry> Movable;  // movable.dat
    std::vector<NameRow> Names;         // the installed names.dat, then latin.dat
    std::vector<NameRow> UserNames;     // the user's names.dat
    // As NameData's.
    std::vector<std::string> Messages;
};

// What a name index is built from.
struct NameData {
    std::vector<DatedLine> Lines;    // the name days of the twelve months
    std::vector<NameRow> Names;      // the installed names.dat, then latin.dat
    std::vector<NameRow> UserNames;  // the user's names.dat
    // What is wrong with the user's files, one "FILE:LINE: error: message"
    // a line, each followed by a note of what is read in their place.
    std::vector<std::string> Messages;
};

// The name days of the twelve months from `first` and the names tables:
// the user's menoli.dat in place of the installed one, the user's
// movable.dat in place of the installed table, and the user's names.dat
// over the installed tables. A user's file that cannot be used gives way
// to the installed one and is reported in Messages; a name-day file with a
// line Talvani stops at keeps the lines before it, as Talvani does; one
// with more than MaxUserNames names keeps the lines before the one past it.
// Raises FileError (movable/movabletable.h) when an installed file cannot
// be used.
NameData ReadNameData(const DataFolders& folders, std::chrono::year_month_day first);

// The same files, read by the same rules, for a span of the caller's own.
NameFiles ReadNameFiles(const DataFolders& folders);

}  // namespace talvani
