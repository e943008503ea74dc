#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace talvani {

// The data files shipped in data/, read for the tests that check them.

// An entry of the name-day file or of the movable table.
struct ShippedEntry {
    std::string where;  // file:line
    QString day;        // MMDD, or the movable table's day as written
    QString text;       // as the notice shows it
};

std::vector<ShippedEntry> NameDayFileEntries();
std::vector<ShippedEntry> MovableTableEntries();

// The names an entry gives before its feast; none for a feast alone.
QStringList NamesOf(const QString& text);

// A line of one of the plain tables beside them (names.dat, commonest.dat,
// feasts.dat): its fields, split at tabs. Comments and blank lines are no rows.
struct TableRow {
    std::string where;  // file:line
    QStringList fields;
};

std::vector<TableRow> ReadShippedTable(const char* file);

}  // namespace talvani
