#pragma once

#include "calendar/daylines.h"

#include <map>
#include <string>
#include <vector>

// The feasts in full of feasts.dat, by the day as the name-day lines give
// it, for the description of a day.
class FeastTable {
public:
    FeastTable() = default;
    // Rows of the table's text: the day, a tab, the feast in full.
    explicit FeastTable(const std::vector<std::string>& rows);

    // The feasts of the day's lines, one a line, in line order, each once:
    // a shortened feast in full where a full feast of its day holds its
    // last word (Αγίου Βασιλείου: Περιτομή του Κυρίου, Αγίου Βασιλείου του
    // Μεγάλου), or where it is the day's one full feast and the line the
    // day's one line with a feast; else as the line gives it.
    std::string DescriptionOf(const std::vector<DayLine>& lines) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> full_;
};

// The table of a file; blank lines and lines starting with # are skipped.
// Raises FileError when the file cannot be read.
FeastTable ReadFeastTable(const std::string& fileName);
