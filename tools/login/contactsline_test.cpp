#include "tools/login/contactsline.h"

#include "formats/noticewidth.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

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
         "★ Ελένη Κ., Μαρία Π. +1"},
        {"two people of one display name", {{"Νίκος", "Νίκος", {"Νικόλαος"}}, {"Νίκος", "Νικόλας", {"Νικόλαος"}}},
         {"Νικόλαος"}, "★ Νίκος, Νίκος"},
        {"a double name on neither day", MariaEleni, {"Άννα"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ContactsLineText(c.Contacts, c.DayNames), c.Text);
    }
}

// However many celebrate, one line of the notice's list, so that the day's
// own names stay in view under it.
TEST(ContactsLineText, OneLineOfTheNotice) {
    const auto on = [](const char* display, const char* given) { return Contact{display, given, {"Ελευθέριος"}}; };
    const Contact papadopoulos = on("Λευτέρης Παπαδόπουλος", "Λευτέρης");
    const Contact zervos = on("Λευτέρης Ζερβός", "Λευτέρης");
    const Contact nikolaou = on("Ελευθερία Νικολάου", "Ελευθερία");
    const Contact papadakis = on("Eleftherios Papadakis", "Eleftherios");
    const Contact georgiou = on("Ελευθερία Γεωργίου", "Ελευθερία");
    struct Case {
        const char* Name;
        std::vector<Contact> Contacts;
        std::string Text;
    };
    const Case cases[] = {
        {"names in full where they fit", {on("Λευτέρης Π.", "Λευτέρης"), on("Έλλη Κ.", "Έλλη")},
         "★ Λευτέρης Π., Έλλη Κ."},
        {"else given names and an initial", {on("Λευτέρης Παπαδόπουλος", "Λευτέρης"), on("Έλλη Κώτσου", "Έλλη")},
         "★ Λευτέρης Π., Έλλη Κ."},
        {"and a count of those that do not fit", {papadopoulos, zervos, nikolaou, papadakis, georgiou},
         "★ Λευτέρης Π. +4"},
        {"a surname written first", {on("Παπαδόπουλος Λευτέρης", "Λευτέρης"), on("Ζερβός Άκης", "Άκης")},
         "★ Λευτέρης Π., Άκης Ζ."},
        {"middle names kept", {on("Άννα Μαρία Ζερβού", "Άννα"), on("Ίων Κ.", "Ίων")}, "★ Άννα Μαρία Ζ., Ίων Κ."},
        {"an accent on the initial", {on("Λευτέρης Ήφαιστος", "Λευτέρης"), on("Έλλη Άνδρου-Κεφαλά", "Έλλη")},
         "★ Λευτέρης Ή., Έλλη Ά."},
        {"one word kept whole", {on("Ίων", "Ίων"), on("Ίων Παπαδόπουλος-Ζερβός", "Ίων")}, "★ Ίων, Ίων Π."},
        {"no letter to make an initial: kept whole", {on("Ίων (σπίτι)", "Ίων"), on("Ίων Παπαδόπουλος", "Ίων")},
         "★ Ίων (σπίτι), Ίων Π."},
        {"one name too long for the line, cut",
         {on("Λευτέρης-Παντελεήμων-Χαράλαμπος Α.", "Λευτέρης"), papadopoulos}, "★ Λευτέρης-Παντελε… +1"},
        {"one name alone, cut", {on("Λευτέρης-Παντελεήμων-Χαράλαμπος-Ευάγγελος", "Λευτέρης")},
         "★ Λευτέρης-Παντελεήμω…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string text = ContactsLineText(c.Contacts, {"Ελευθέριος"});
        EXPECT_EQ(text, c.Text);
        EXPECT_TRUE(FitsNoticeLine(text));
    }
}

// Thousands of contacts on one day: still one line, counted.
TEST(ContactsLineText, ManyContactsCounted) {
    const std::vector<Contact> contacts(5000, Contact{"Άννα Ζ.", "Άννα", {"Άννα"}});
    const std::string text = ContactsLineText(contacts, {"Άννα"});
    EXPECT_TRUE(text.ends_with(" +4998")) << text;
    EXPECT_TRUE(FitsNoticeLine(text));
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
