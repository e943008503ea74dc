#pragma once

namespace talvani {

// The data files' names, the same in the user's data folder, in the
// installed one and, for the name days, in the notice's working folder.
inline constexpr char NameDayFileName[] = "menoli.dat";
inline constexpr char MovableTableName[] = "movable.dat";
inline constexpr char NamesTableName[] = "names.dat";
inline constexpr char LatinTableName[] = "latin.dat";
inline constexpr char FeastTableName[] = "feasts.dat";
inline constexpr char CommonestListName[] = "commonest.dat";

}  // namespace talvani
