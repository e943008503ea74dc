#pragma once

#include "formats/daylines.h"

#include <map>
#include <string>
#include <vector>

namespace talvani {

// The feasts in full of feasts.dat, for the description of a day.
//
// The table gives the feasts that the installed name-day lines shorten, by
// their day. A shortened feast of an installed line is matched to its
// full one when a full feast of its day holds its last word (Αγίου
// Βασιλείου: Περιτομή του Κυρίου, Αγίου Βασιλείου του Μεγάλου), or when it
// is the day's one full feast and the line the day's one line with a
// feast. A line of the user's own is given in full only where it carries
// the same feast on the same day as an installed line, so that no feast
// of ours stands in for one the user wrote.
class FeastTable {
public:
    FeastTable() = default;
    // Rows of the table's text: the day, a tab, the feast in full.
    // `installedLines`: the lines of the installed name-day files, with
    // their days as the table names them.
    FeastTable(const std::vector<std::string>& rows, const std::vector<LineOfDay>& installedLines);

    // The feasts of the day's lines, one a line, in line order, each once,
    // in full where the table has them; else as the line gives them.
    std::string DescriptionOf(const std::vector<LineOfDay>& lines) const;

private:
    // By the day and the feast as the installed line gives it.
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> full_;
};

// The table of a file; blank lines and lines starting with # are skipped.
// Raises FileError when the file cannot be read.
FeastTable ReadFeastTable(const std::string& fileName, const std::vector<LineOfDay>& installedLines);

}  // namespace talvani
