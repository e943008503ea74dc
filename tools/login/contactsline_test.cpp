#include "tools/login/contactsline.h"

#include "contacts/readlimits.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

size_t Chars(const std::string& utf8) {
    size_t chars = 0;
    for (const char byte : utf8)
        chars += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return chars;
}

const std::string Day = "0105Γρηγόριος, Γρηγορία, Γόλης (Αγίου Γρηγορίου)\n"
                        "0105Αλεξάνδρα\n"
                        "0106Αλέξανδρος\n";

TEST(NamesOfDay, TheWordsBeforeTheParenthesisOfEachLineOfTheDay) {
    EXPECT_EQ(NamesOfDay(Day, "0105"),
              (std::unordered_set<std::string>{"Γρηγόριος", "Γρηγορία", "Γόλης", "Αλεξάνδρα"}));
    EXPECT_EQ(NamesOfDay("0301 Άννα ,Ελένη\r\n0301(Ημέρα)\n", "0301"),
              (std::unordered_set<std::string>{"Άννα", "Ελένη"}));
    EXPECT_TRUE(NamesOfDay(Day, "0107").empty());
}

TEST(ContactsLineText, WhoCelebratesOnTheDay) {
    const std::unordered_set<std::string> both = {"Αλεξάνδρα", "Αλέξανδρος", "Γεώργιος"};
    // As the cache keeps a double given name: a contact for each of its names.
    const std::vector<Contact> MariaEleni = {{"Μαρία Π.", "Μαρία-Ελένη", {"Μαρία"}},
                                             {"Μαρία Π.", "Μαρία-Ελένη", {"Ελένη"}}};
    struct Case {
        const char* Name;
        std::vector<Contact> Contacts;
        std::unordered_set<std::string> DayNames;
        std::string Text;
    };
    const Case cases[] = {
        {"one contact", {{"Γιώργος Π.", "Γιώργος", {"Γεώργιος"}}}, both, "★ Γιώργος Π."},
        {"in the cache's order, joined by commas",
         {{"Άλεξ Μ.", "Αλεξάνδρα", {"Αλεξάνδρα"}}, {"Γιώργος Π.", "Γιώργος", {"Γεώργιος"}}},
         both,
         "★ Άλεξ Μ., Γιώργος Π."},
        {"an ambiguous form on a day of both", {{"Alex B.", "Alex", {"Αλεξάνδρα", "Αλέξανδρος"}}}, both, "★ Alex B."},
        {"an ambiguous form on a day of one only", {{"Alex B.", "Alex", {"Αλεξάνδρα", "Αλέξανδρος"}}},
         {"Αλεξάνδρα"}, ""},
        {"a given name with no calendar name", {{"Kevin S.", "Kevin", {}}}, both, ""},
        {"a surname alone", {{"Γεωργίου", "", {}}}, both, ""},
        {"no one on the day", {{"Γιώργος Π.", "Γιώργος", {"Γεώργιος"}}}, {"Σάββας"}, ""},
        {"a double name on the day of its first name", MariaEleni, {"Μαρία"}, "★ Μαρία Π."},
        {"a double name on the day of its second name", MariaEleni, {"Ελένη", "Λένα"}, "★ Μαρία Π."},
        {"a double name on a day of both, once", MariaEleni, {"Μαρία", "Ελένη"}, "★ Μαρία Π."},
        {"a double name among others, once",
         {{"Ελένη Κ.", "Ελένη", {"Ελένη"}}, MariaEleni[0], MariaEleni[1], {"Έλλη Σ.", "Έλλη", {"Ελένη"}}},
         {"Μαρία", "Ελένη"},
         "★ Ελένη Κ., Μαρία Π., Έλλη Σ."},
        {"two people of one display name", {{"Νίκος", "Νίκος", {"Νικόλαος"}}, {"Νίκος", "Νικόλας", {"Νικόλαος"}}},
         {"Νικόλαος"}, "★ Νίκος, Νίκος"},
        {"a double name on neither day", MariaEleni, {"Άννα"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ContactsLineText(c.Contacts, c.DayNames), c.Text);
    }
}

TEST(ContactsLineText, CutAtACommaToWhatTheNoticeShows) {
    struct Case {
        const char* Name;
        size_t NameChars;  // of each contact's display name
        size_t Contacts;
        size_t Shown;  // whole names in the line; 0: the first one cut
    };
    const Case cases[] = {
        {"just fits", 9, 23, 23},  // "★ " + 23 × 9 + 22 × 2 = 253
        {"one too many", 9, 26, 22},
        {"a name as long as a line", MaxNameChars, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<Contact> contacts;
        std::string name;
        for (size_t i = 0; i < c.NameChars; ++i)
            name += "α";
        for (size_t i = 0; i < c.Contacts; ++i)
            contacts.push_back({name, "Άννα", {"Άννα"}});
        const std::string text = ContactsLineText(contacts, {"Άννα"});
        EXPECT_LE(Chars(text), MaxNameChars);
        if (c.Shown == 0) {
            EXPECT_EQ(Chars(text), MaxNameChars);
            EXPECT_TRUE(text.ends_with("α…"));
            continue;
        }
        std::string expected = "★ " + name;
        for (size_t i = 1; i < c.Shown; ++i)
            expected += ", " + name;
        if (c.Shown < c.Contacts)
            expected += ", …";
        EXPECT_EQ(text, expected);
    }
}

TEST(ContactsLines, TodayAndTomorrowEachDated) {
    const std::vector<Contact> contacts = {
        {"Alex B.", "Alex", {"Αλεξάνδρα", "Αλέξανδρος"}},
        {"Γρηγόρης Κ.", "Γρηγόρης", {"Γρηγόριος"}},
        {"Άλεξ Μ.", "Άλεξ", {"Αλέξανδρος"}},
    };
    EXPECT_EQ(ContactsLines(contacts, Day, 2027y / January / 5), "0105★ Γρηγόρης Κ.\n0106★ Άλεξ Μ.\n");
    EXPECT_EQ(ContactsLines(contacts, Day, 2027y / January / 6), "0106★ Άλεξ Μ.\n");
    EXPECT_EQ(ContactsLines(contacts, Day + "0106Αλεξάνδρα\n", 2027y / January / 6), "0106★ Alex B., Άλεξ Μ.\n");
    EXPECT_EQ(ContactsLines(contacts, Day, 2027y / January / 7), "");
}

}  // namespace

}  // namespace talvani
