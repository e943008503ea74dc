#include "formats/commonness.h"
#include "shippedfiles.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace talvani {

namespace {

std::vector<ShippedEntry> AllEntries() {
    std::vector<ShippedEntry> entries = NameDayFileEntries();
    const std::vector<ShippedEntry> movable = MovableTableEntries();
    entries.insert(entries.end(), movable.begin(), movable.end());
    return entries;
}

QSet<QString> NamesOnDateLines() {
    QSet<QString> names;
    for (const ShippedEntry& entry : AllEntries())
        for (const QString& name : NamesOf(entry.text))
            names.insert(name);
    return names;
}

// names.dat: form -> calendar name.
QHash<QString, QString> NamesTable() {
    QHash<QString, QString> table;
    for (const TableRow& row : ReadShippedTable("names.dat"))
        if (row.fields.size() == 2)
            table.insert(row.fields[0], row.fields[1]);
    return table;
}

QStringList CommonestNames() {
    QStringList names;
    for (const TableRow& row : ReadShippedTable("commonest.dat"))
        names << row.fields.join(u'\t');
    return names;
}

// A field as the tables write it: text, without blanks at either end.
bool IsCleanField(const QString& field) {
    return !field.isEmpty() && field == field.trimmed();
}

TEST(NamesTable, EachRowIsAFormAndItsCalendarName) {
    for (const TableRow& row : ReadShippedTable("names.dat")) {
        ASSERT_EQ(row.fields.size(), 2) << row.where;
        for (const QString& field : row.fields) {
            EXPECT_TRUE(IsCleanField(field)) << row.where;
            // One name, never a list or a feast.
            EXPECT_FALSE(field.contains(u',') || field.contains(u'(') || field.contains(u' '))
                << row.where << ": " << field.toStdString();
        }
    }
}

// A form may stand for several names (Γιούλα), but says so once for each.
TEST(NamesTable, EachFormAndNameOnce) {
    QHash<QString, std::string> seen;
    for (const TableRow& row : ReadShippedTable("names.dat")) {
        const QString pair = row.fields.join(u'\t');
        EXPECT_FALSE(seen.contains(pair))
            << row.where << ": " << pair.toStdString() << " already at " << seen.value(pair);
        seen.insert(pair, row.where);
    }
}

// A calendar name is what a name index finds a form's days under, so it
// has to stand on a date line, and to be its own calendar name.
TEST(NamesTable, CalendarNamesStandOnDateLines) {
    const QHash<QString, QString> table = NamesTable();
    const QSet<QString> onLines = NamesOnDateLines();
    for (const TableRow& row : ReadShippedTable("names.dat")) {
        const QString& calendarName = row.fields.value(1);
        EXPECT_TRUE(onLines.contains(calendarName)) << row.where << ": " << calendarName.toStdString();
        EXPECT_EQ(table.value(calendarName), calendarName) << row.where;
    }
}

TEST(NamesTable, HoldsEveryNameOnTheDateLines) {
    const QHash<QString, QString> table = NamesTable();
    for (const ShippedEntry& entry : AllEntries())
        for (const QString& name : NamesOf(entry.text))
            EXPECT_TRUE(table.contains(name)) << entry.where << ": " << name.toStdString();
}

TEST(CommonestNames, AreCalendarNamesListedOnce) {
    const QHash<QString, QString> table = NamesTable();
    QSet<QString> seen;
    for (const QString& name : CommonestNames()) {
        EXPECT_TRUE(IsCleanField(name)) << name.toStdString();
        EXPECT_EQ(table.value(name), name) << name.toStdString() << " is no calendar name";
        EXPECT_FALSE(seen.contains(name)) << name.toStdString() << " twice";
        seen.insert(name);
    }
    EXPECT_GE(seen.size(), 100);
}

// latin.dat: the forms other languages use, each with its calendar name.
TEST(LatinTable, EachRowIsALatinFormAndACalendarName) {
    const QHash<QString, QString> table = NamesTable();
    for (const TableRow& row : ReadShippedTable("latin.dat")) {
        ASSERT_EQ(row.fields.size(), 2) << row.where;
        const QString& form = row.fields[0];
        EXPECT_TRUE(IsCleanField(form)) << row.where;
        for (const QChar c : form)
            EXPECT_TRUE(c.isLetter() && c.script() == QChar::Script_Latin) << row.where << ": " << form.toStdString();
        EXPECT_EQ(table.value(row.fields[1]), row.fields[1])
            << row.where << ": " << row.fields[1].toStdString() << " is no calendar name";
    }
}

// A form may stand for several names, but says so once for each.
TEST(LatinTable, EachFormAndNameOnce) {
    QHash<QString, std::string> seen;
    for (const TableRow& row : ReadShippedTable("latin.dat")) {
        const QString pair = row.fields.join(u'\t');
        EXPECT_FALSE(seen.contains(pair)) << row.where << ": already at " << seen.value(pair);
        seen.insert(pair, row.where);
    }
}

// Of the commonest names, all that other languages have a form of: at
// least a hundred.
TEST(LatinTable, CoversTheCommonestNames) {
    QSet<QString> named;
    for (const TableRow& row : ReadShippedTable("latin.dat"))
        named.insert(row.fields.value(1));
    qsizetype covered = 0;
    for (const QString& name : CommonestNames())
        covered += named.contains(name) ? 1 : 0;
    EXPECT_GE(covered, 100);
}

struct RankCase {
    const char* name;
    const char* higher;
    const char* lower;  // nullptr: `higher` comes first of all
};

const RankCase RankCases[] = {
    {"GeorgiosFirst", "Γεώργιος", nullptr},
    // Easter on St Irene's day, 5 May, leads with the Easter names.
    {"AnastasiosAboveIrene", "Αναστάσιος", "Ειρήνη"},
    {"AnastasiaAboveIrene", "Αναστασία", "Ειρήνη"},
};

TEST(CommonestNames, RankAsTheNoticeNeeds) {
    const QStringList names = CommonestNames();
    for (const RankCase& c : RankCases) {
        const qsizetype higher = names.indexOf(QString::fromUtf8(c.higher));
        ASSERT_GE(higher, 0) << c.name;
        if (c.lower)
            EXPECT_LT(higher, names.indexOf(QString::fromUtf8(c.lower))) << c.name;
        else
            EXPECT_EQ(higher, 0) << c.name;
    }
}

struct DayOrderCase {
    const char* name;
    std::vector<ShippedEntry> (*entries)();
};

const DayOrderCase DayOrderCases[] = {
    {"NameDayFile", NameDayFileEntries},
    {"MovableTable", MovableTableEntries},
};

// Of a day's lines the first in sight holds its most widely held name, and
// the feasts standing alone come after the names: ranked as the join ranks
// them, by the shipped commonness list.
TEST(DayOrder, CommonestNamesFirstFeastsAfter) {
    const Commonness commonness = ReadCommonness(std::string(TALVANI_DATA_DIR) + "/commonest.dat");
    for (const DayOrderCase& c : DayOrderCases) {
        struct Day {
            size_t firstRank = 0;
            size_t bestRank = 0;
            bool hasNames = false;
            bool feastSeen = false;
        };
        QHash<QString, Day> days;
        for (const ShippedEntry& entry : c.entries()) {
            Day& day = days[entry.day];
            const size_t rank = commonness.RankOf(entry.text.toStdString());
            if (rank == commonness.FeastOnly()) {
                day.feastSeen = true;
                continue;
            }
            EXPECT_FALSE(day.feastSeen) << c.name << ": " << entry.where << ": names after a feast";
            if (!day.hasNames)
                day.firstRank = day.bestRank = rank;
            day.hasNames = true;
            day.bestRank = std::min(day.bestRank, rank);
            EXPECT_EQ(day.firstRank, day.bestRank)
                << c.name << ": " << entry.where << " holds a commoner name than the day's first line";
        }
    }
}

// The days of the name-day file follow the calendar, so that a reader finds
// a day where it belongs and each day's lines stand together.
TEST(DayOrder, NameDayFileInDateOrder) {
    QString previous;
    for (const ShippedEntry& entry : NameDayFileEntries()) {
        EXPECT_LE(previous, entry.day) << entry.where;
        previous = entry.day;
    }
}

// Each feast given in full belongs to a day that has a line.
TEST(Feasts, FullTextsBelongToDaysWithLines) {
    QSet<QString> days;
    for (const ShippedEntry& entry : AllEntries())
        days.insert(entry.day);
    for (const TableRow& row : ReadShippedTable("feasts.dat")) {
        ASSERT_EQ(row.fields.size(), 2) << row.where;
        EXPECT_TRUE(days.contains(row.fields[0])) << row.where << ": " << row.fields[0].toStdString();
        const QString& feast = row.fields[1];
        EXPECT_TRUE(IsCleanField(feast)) << row.where;
        EXPECT_FALSE(feast.contains(u'(') || feast.contains(u')')) << row.where;
    }
}

}  // namespace

}  // namespace talvani
