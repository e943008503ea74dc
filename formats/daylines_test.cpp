#include "formats/daylines.h"
#include "formats/feasttable.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

TEST(DayLines, NamesAndFeastOfALine) {
    struct Case {
        const char* Text;
        const char* Names;
        const char* Feast;
    };
    const Case cases[] = {
        {"Νικόλαος, Νικολέτα, Νίκος (Αγίου Νικολάου)", "Νικόλαος, Νικολέτα, Νίκος", "Αγίου Νικολάου"},
        {"Ελένη, Λένα", "Ελένη, Λένα", ""},
        {"(Τριών Ιεραρχών)", "", "Τριών Ιεραρχών"},
        {"  Ζωή  ( Ζωοδόχου Πηγής ) ", "Ζωή", "Ζωοδόχου Πηγής"},
        {"Μάρκος (Αποστόλου Μάρκου", "Μάρκος", "Αποστόλου Μάρκου"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(NamesOf(c.Text), c.Names);
        EXPECT_EQ(FeastOf(c.Text), c.Feast);
    }
}

TEST(DayLines, TheTitleIsTheNamesOfEveryLineInOrder) {
    EXPECT_EQ(SummaryOf({{"Κωνσταντίνος, Κωνσταντίνα, Κώστας", "0521"},
                         {"Ελένη, Λένα", "0521"},
                         {"(Αγίων Κωνσταντίνου και Ελένης)", "0521"}}),
              "Κωνσταντίνος, Κωνσταντίνα, Κώστας, Ελένη, Λένα");
    EXPECT_EQ(SummaryOf({{"(Ανάληψη του Κυρίου)", "+39"}}), "");
    EXPECT_EQ(SummaryOf({}), "");
}

const std::vector<std::string> FeastRows = {
    "# a comment",
    "0101\tΠεριτομή του Κυρίου, Αγίου Βασιλείου του Μεγάλου",
    "0123\tΟσίου Διονυσίου του εν Ολύμπω",
    "0123\tΑγίων Κλήμεντος και Αγαθαγγέλου",
    "+2\tΑγίων Ραφαήλ, Νικολάου και Ειρήνης",
    "0307\tΑγίων Ιερομαρτύρων των εν Χερσώνι",
    "a line without a tab",
};

TEST(FeastTable, ShortenedFeastsInFullEachOnce) {
    struct Case {
        const char* Name;
        std::vector<LineOfDay> Lines;
        const char* Description;
    };
    const Case cases[] = {
        {"one full feast for two short ones, and one without",
         {{"Βασίλειος (Αγίου Βασιλείου)", "0101"}, {"Εμμέλεια (Αγίας Εμμελείας)", "0101"},
          {"(Περιτομή του Κυρίου)", "0101"}},
         "Περιτομή του Κυρίου, Αγίου Βασιλείου του Μεγάλου\nΑγίας Εμμελείας"},
        {"two full feasts of one day, each to its line",
         {{"Διονύσιος (Οσίου Διονυσίου)", "0123"}, {"Αγαθάγγελος (Αγίου Αγαθαγγέλου)", "0123"}},
         "Οσίου Διονυσίου του εν Ολύμπω\nΑγίων Κλήμεντος και Αγαθαγγέλου"},
        {"a movable line by its own day", {{"Ραφαήλ (Αγίου Ραφαήλ)", "+2"}}, "Αγίων Ραφαήλ, Νικολάου και Ειρήνης"},
        {"the full feast of another day is not taken", {{"Ραφαήλ (Αγίου Ραφαήλ)", "0123"}}, "Αγίου Ραφαήλ"},
        {"a part of a word is no word", {{"Διονύσης (Αγίου Διονυσ)", "0123"}}, "Αγίου Διονυσ"},
        {"no feast", {{"Ελένη, Λένα", "0521"}}, ""},
        {"the one full feast of the day's one feast", {{"Ευγένιος (Αγίου Ευγενίου Χερσώνος)", "0307"}},
         "Αγίων Ιερομαρτύρων των εν Χερσώνι"},
        {"the one full feast, but two feasts on the day",
         {{"Ευγένιος (Αγίου Ευγενίου Χερσώνος)", "0307"}, {"Κάποιος (Αγίου Κάποιου)", "0307"}},
         "Αγίου Ευγενίου Χερσώνος\nΑγίου Κάποιου"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FeastTable(FeastRows, c.Lines).DescriptionOf(c.Lines), c.Description);
    }
}

// The table is written for the installed lines: a line of the user's own
// is given in full only where it has the same feast on the same day.
TEST(FeastTable, UsersOwnFeastAsWritten) {
    const std::vector<LineOfDay> installed = {{"Βασίλειος (Αγίου Βασιλείου)", "0101"},
                                            {"Ευγένιος (Αγίου Ευγενίου Χερσώνος)", "0307"}};
    const FeastTable table(FeastRows, installed);
    struct Case {
        const char* Name;
        LineOfDay Line;
        const char* Description;
    };
    const Case cases[] = {
        {"a copy of the installed line", {"Βασίλης (Αγίου Βασιλείου)", "0101"},
         "Περιτομή του Κυρίου, Αγίου Βασιλείου του Μεγάλου"},
        {"another feast on a day of one full feast", {"Όνομα (Γιορτή του χωριού)", "0307"}, "Γιορτή του χωριού"},
        {"another feast holding a word of the full one", {"Όνομα (Σύναξη Κυρίου)", "0101"}, "Σύναξη Κυρίου"},
        {"the installed feast on another day", {"Βασίλης (Αγίου Βασιλείου)", "0102"}, "Αγίου Βασιλείου"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(table.DescriptionOf({c.Line}), c.Description);
    }
}

}  // namespace

}  // namespace talvani
