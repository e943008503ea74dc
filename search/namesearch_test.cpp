#include "search/namesearch.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

using Ids = std::vector<std::string>;

sys_days Day(int y, unsigned m, unsigned d) {
    return sys_days(year(y) / month(m) / day(d));
}

// A few days of the twelve months from 15 December 2026, in the shipped files' shapes.
const std::vector<DatedLine> Lines = {
    {Day(2027, 1, 6), "Φώτιος, Φωτεινή, Φώτης, Φώφη"},
    {Day(2027, 2, 26), "Φωτεινή, Φωτεινός (Αγίας Φωτεινής)"},
    {Day(2027, 4, 23), "Γεώργιος, Γεωργία, Γιώργος (Αγίου Γεωργίου)"},
    {Day(2027, 11, 25), "Αικατερίνη, Κατερίνα, Καίτη (Αγίας Αικατερίνης)"},
};

const std::vector<NameRow> Table = {
    {"Φώτιος", "Φώτιος"},         {"Φώτης", "Φώτιος"},         {"Φωτεινή", "Φωτεινή"},
    {"Γεώργιος", "Γεώργιος"},     {"Γιώργος", "Γεώργιος"},     {"George", "Γεώργιος"},
    {"Αικατερίνη", "Αικατερίνη"}, {"Κατερίνα", "Αικατερίνη"}, {"Catherine", "Αικατερίνη"},
    {"Κέβιν", "Κέβιν"},
};

const std::vector<Contact> Contacts = {
    {"Κατερίνα Παπαδοπούλου", "Κατερίνα", {"Αικατερίνη"}},
    {"Γιώργος Κατσαρός", "Γιώργος", {}},
    {"Kevin Brown", "Kevin", {}},
};

const NameIndex& Index() {
    static const NameIndex index(Lines, Table);
    return index;
}

const NameSearch& Search(const char* locale = "el_GR") {
    static const NameSearch greek(Index(), Contacts, DayWording(QLocale(QStringLiteral("el_GR"))));
    static const NameSearch english(Index(), Contacts, DayWording(QLocale(QStringLiteral("C"))));
    return std::string_view(locale) == "C" ? english : greek;
}

Ids IdsOf(const std::vector<SearchResult>& results) {
    Ids ids;
    for (const SearchResult& result : results)
        ids.push_back(result.Id);
    return ids;
}

struct FindCase {
    const char* name;
    std::vector<std::string> terms;
    Ids ids;
};

const FindCase FindCases[] = {
    {"Greek", {"Κατερίνα"}, {"name:Αικατερίνη", "contact:Κατερίνα Παπαδοπούλου"}},
    {"GreekWithoutAccents", {"ΚΑΤΕΡΙΝΑ"}, {"name:Αικατερίνη", "contact:Κατερίνα Παπαδοπούλου"}},
    {"Greeklish", {"katerina"}, {"name:Αικατερίνη", "contact:Κατερίνα Παπαδοπούλου"}},
    {"Greeklish", {"Giorgos"}, {"name:Γεώργιος", "contact:Γιώργος Κατσαρός"}},
    {"English", {"Catherine"}, {"name:Αικατερίνη", "contact:Κατερίνα Παπαδοπούλου"}},
    {"English", {"George"}, {"name:Γεώργιος", "contact:Γιώργος Κατσαρός"}},
    {"GreekPrefix", {"Γιώρ"}, {"name:Γεώργιος", "contact:Γιώργος Κατσαρός"}},
    {"GreeklishPrefix", {"kater"}, {"name:Αικατερίνη", "contact:Κατερίνα Παπαδοπούλου"}},
    // Κατ starts a name and a surname: the name and both contacts.
    {"PrefixOfNameAndSurname", {"Κατ"}, {"name:Αικατερίνη", "contact:Κατερίνα Παπαδοπούλου", "contact:Γιώργος Κατσαρός"}},
    {"ContactBySurname", {"Παπαδ"}, {"contact:Κατερίνα Παπαδοπούλου"}},
    {"ContactByWholeName", {"Κατερίνα", "Παπαδοπούλου"}, {"contact:Κατερίνα Παπαδοπούλου"}},
    {"TwoLettersShort", {"Κα"}, {}},
    {"TwoLettersAndBlanks", {"  Κα  "}, {}},
    {"NoTerms", {}, {}},
    {"EmptyTerm", {""}, {}},
    {"NoNameDay", {"Kevin"}, {}},
    {"NoNameDayInGreek", {"Κέβιν"}, {}},
    {"Unknown", {"Zbigniew"}, {}},
    {"NotUtf8", {"Κατ\xff\xfe"}, {}},
    {"Long", {std::string(10000, 'a')}, {}},
    {"ManyTerms", std::vector<std::string>(1000, "Κατερίνα"), {}},
};

TEST(NameSearch, FindsNamesThenContacts) {
    for (const FindCase& c : FindCases)
        EXPECT_EQ(IdsOf(Search().Find(c.terms)), c.ids) << c.name;
}

TEST(NameSearch, ExactOnlyWhatTheTextMeans) {
    const std::vector<SearchResult> exact = Search().Find({"Κατερίνα"});
    ASSERT_EQ(exact.size(), 2U);
    EXPECT_TRUE(exact[0].Exact);
    EXPECT_TRUE(exact[1].Exact);
    const std::vector<SearchResult> started = Search().Find({"Κατερ"});
    ASSERT_FALSE(started.empty());
    EXPECT_FALSE(started[0].Exact);
}

struct DescriptionCase {
    const char* name;
    const char* locale;
    const char* id;
    const char* title;
    const char* description;
};

const DescriptionCase DescriptionCases[] = {
    {"Greek", "el_GR", "name:Αικατερίνη", "Αικατερίνη", "Πέμπτη 25 Νοεμβρίου · Αγίας Αικατερίνης"},
    {"English", "C", "name:Αικατερίνη", "Αικατερίνη", "Thursday 25 November · Αγίας Αικατερίνης"},
    {"NextDayOfSeveral", "el_GR", "name:Φωτεινή", "Φωτεινή", "Τετάρτη 6 Ιανουαρίου"},
    {"Contact", "el_GR", "contact:Κατερίνα Παπαδοπούλου", "Κατερίνα Παπαδοπούλου", "Πέμπτη 25 Νοεμβρίου · Αικατερίνη"},
    {"ContactByGivenName", "el_GR", "contact:Γιώργος Κατσαρός", "Γιώργος Κατσαρός", "Παρασκευή 23 Απριλίου · Γεώργιος"},
};

TEST(NameSearch, DescribesTheNextDay) {
    for (const DescriptionCase& c : DescriptionCases) {
        const std::optional<SearchResult> result = Search(c.locale).ResultOf(c.id);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->Id, c.id) << c.name;
        EXPECT_EQ(result->Name, c.title) << c.name;
        EXPECT_EQ(result->Description, c.description) << c.name;
    }
}

TEST(NameSearch, UnknownIdsFindNothing) {
    for (const char* id : {"", "name:", "name:Κέβιν", "name:Μαρία", "contact:Kevin Brown", "contact:Nobody",
                           "Αικατερίνη", "name:Αικατερίνη\xff"}) {
        EXPECT_FALSE(Search().ResultOf(id)) << id;
        EXPECT_FALSE(Search().DatesOf(id)) << id;
    }
    EXPECT_FALSE(Search().ResultOf("name:" + std::string(10000, 'a')));
}

TEST(NameSearch, DatesOfAResultInDateOrder) {
    const std::optional<ComingDates> dates = Search().DatesOf("name:Φωτεινή");
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->Title, "Φωτεινή");
    EXPECT_EQ(dates->Lines, (std::vector<std::string>{"Τετάρτη 6 Ιανουαρίου", "Παρασκευή 26 Φεβρουαρίου · Αγίας Φωτεινής"}));
    const std::optional<ComingDates> contact = Search().DatesOf("contact:Κατερίνα Παπαδοπούλου");
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->Lines, std::vector<std::string>{"Πέμπτη 25 Νοεμβρίου · Αικατερίνη (Αγίας Αικατερίνης)"});
}

// A double given name: cached as a contact for each of its names, or with
// no calendar names given.
const std::vector<Contact> DoubleNameContacts = {
    {"Κατερίνα Παπαδοπούλου", "Κατερίνα", {"Αικατερίνη"}},
    {"Νίνα Λ.", "Φωτεινή-Αικατερίνη", {"Φωτεινή"}},
    {"Νίνα Λ.", "Φωτεινή-Αικατερίνη", {"Αικατερίνη"}},
    {"Γ. Κατσαρός", "Γιώργος Φώτης", {}},
};

const NameSearch& DoubleNameSearch() {
    static const NameSearch search(Index(), DoubleNameContacts, DayWording(QLocale(QStringLiteral("el_GR"))));
    return search;
}

const FindCase DoubleNameCases[] = {
    {"FirstName", {"Φωτεινή"}, {"name:Φωτεινή", "contact:Νίνα Λ."}},
    {"SecondName", {"Κατερίνα"}, {"name:Αικατερίνη", "contact:Κατερίνα Παπαδοπούλου", "contact:Νίνα Λ."}},
    {"Whole", {"Φωτεινή-Αικατερίνη"}, {"name:Φωτεινή", "name:Αικατερίνη", "contact:Νίνα Λ."}},
    {"WholeInTwoTerms", {"Fotini", "Katerina"}, {"name:Φωτεινή", "name:Αικατερίνη", "contact:Νίνα Λ."}},
    {"WholeWithAnEnDash", {"Φωτεινή – Κατερίνα"}, {"name:Φωτεινή", "name:Αικατερίνη", "contact:Νίνα Λ."}},
    {"NotCached", {"Γιώργος Φώτης"}, {"name:Γεώργιος", "name:Φώτιος", "contact:Γ. Κατσαρός"}},
    {"OneNameOfTheNotCached", {"Φώτης"}, {"name:Φώτιος", "contact:Γ. Κατσαρός"}},
    {"NameAndSurname", {"Φωτεινή Παπαδοπούλου"}, {}},
    {"NoNameFirst", {"Zbigniew-Katerina"}, {}},
};

TEST(NameSearch, FindsADoubleNameByEachNameAndByItsWhole) {
    for (const FindCase& c : DoubleNameCases)
        EXPECT_EQ(IdsOf(DoubleNameSearch().Find(c.terms)), c.ids) << c.name;
}

TEST(NameSearch, DaysOfADoubleNameAreThoseOfEachName) {
    const std::optional<SearchResult> result = DoubleNameSearch().ResultOf("contact:Νίνα Λ.");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Description, "Τετάρτη 6 Ιανουαρίου · Φωτεινή");
    const std::optional<ComingDates> dates = DoubleNameSearch().DatesOf("contact:Νίνα Λ.");
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->Lines, (std::vector<std::string>{"Τετάρτη 6 Ιανουαρίου · Φωτεινή",
                                                      "Παρασκευή 26 Φεβρουαρίου · Φωτεινή (Αγίας Φωτεινής)",
                                                      "Πέμπτη 25 Νοεμβρίου · Αικατερίνη (Αγίας Αικατερίνης)"}));
}

TEST(NameSearch, AtMostEightOfAKind) {
    std::vector<Contact> many;
    many.reserve(20);
    for (int i = 0; i < 20; ++i)
        many.push_back({"Κατερίνα " + std::to_string(i), "Κατερίνα", {"Αικατερίνη"}});
    const NameSearch search(Index(), many);
    EXPECT_EQ(search.Find({"Κατερίνα"}).size(), 1 + MaxResultsOfAKind);
}

// The day words, over days passed in: the names of each day's lines in
// their order, each once, then the contacts who celebrate then.
const std::vector<DatedLine> DayWordLines = {
    {Day(2027, 1, 6), "Φώτιος, Φωτεινή, Φώτης, Φώφη"},
    {Day(2027, 1, 7), "Ιωάννης, Ιωάννα, Γιάννης (Σύναξη του Προδρόμου)"},
    {Day(2027, 1, 7), "(Αγίου Θεοδώρου)"},
    {Day(2027, 2, 26), "Φωτεινή, Φωτεινός (Αγίας Φωτεινής)"},
    {Day(2027, 10, 6), "Θωμάς (Αποστόλου Θωμά)"},
};

const std::vector<NameRow> DayWordTable = {
    {"Φώτιος", "Φώτιος"}, {"Φώτης", "Φώτιος"},     {"Φωτεινή", "Φωτεινή"}, {"Ιωάννης", "Ιωάννης"},
    {"Ιωάννα", "Ιωάννα"}, {"Γιάννης", "Ιωάννης"}, {"Θωμάς", "Θωμάς"},     {"Thomas", "Θωμάς"},
};

const std::vector<Contact> DayWordContacts = {
    {"Φωτεινή Λάμπρου", "Φωτεινή", {}},
    {"Γιάννης Ρήγας", "Γιάννης", {}},
    {"Thomas Tomlinson", "Thomas", {}},
};

const NameIndex& DayWordIndex() {
    static const NameIndex index(DayWordLines, DayWordTable);
    return index;
}

// Today as passed in, with its lines and the next day's.
NameSearch DayWordSearch(sys_days today) {
    DayWordDays days{{today, {}}, {today + std::chrono::days(1), {}}};
    for (const DatedLine& line : DayWordLines) {
        if (line.Day == days.Today.Day)
            days.Today.Lines.push_back(line.Text);
        if (line.Day == days.Tomorrow.Day)
            days.Tomorrow.Lines.push_back(line.Text);
    }
    return {DayWordIndex(), DayWordContacts, DayWording(QLocale(QStringLiteral("el_GR"))), days};
}

const Ids Today = {"name:Φώτιος", "name:Φωτεινή", "contact:Φωτεινή Λάμπρου"};
const Ids Tomorrow = {"name:Ιωάννης", "name:Ιωάννα", "contact:Γιάννης Ρήγας"};

const FindCase DayWordCases[] = {
    {"Greek", {"σήμερα"}, Today},
    {"GreekCapital", {"Σήμερα"}, Today},
    {"GreekCapitals", {"ΣΗΜΕΡΑ"}, Today},
    {"GreekWithoutAccent", {"σημερα"}, Today},
    {"English", {"today"}, Today},
    {"EnglishCapitals", {"TODAY"}, Today},
    {"Blanks", {"  Today "}, Today},
    {"GreekTomorrow", {"αύριο"}, Tomorrow},
    {"GreekTomorrowCapitals", {"ΑΥΡΙΟ"}, Tomorrow},
    {"EnglishTomorrow", {"Tomorrow"}, Tomorrow},
    {"GreekBeginning", {"Σήμ"}, Today},
    {"GreekBeginningOfTomorrow", {"αυρ"}, Tomorrow},
    {"EnglishBeginning", {"tod"}, Today},
    {"EnglishBeginningOfTomorrow", {"tomor"}, Tomorrow},
    // A beginning of a contact's name and of a day word: the contact first.
    {"ContactBeginsAsWell", {"tom"}, {"contact:Thomas Tomlinson", "name:Ιωάννης", "name:Ιωάννα", "contact:Γιάννης Ρήγας"}},
    {"TooShort", {"to"}, {}},
    {"MoreThanTheWord", {"todays"}, {}},
    {"GreekMoreThanTheWord", {"σήμεραα"}, {}},
    {"NotItsBeginning", {"μερα"}, {}},
    {"TwoDayWords", {"today", "tomorrow"}, {}},
};

TEST(NameSearch, DayWordsFindTheNamesOfTheDay) {
    const NameSearch search = DayWordSearch(Day(2027, 1, 6));
    for (const FindCase& c : DayWordCases)
        EXPECT_EQ(IdsOf(search.Find(c.terms)), c.ids) << c.name;
}

TEST(NameSearch, DayWordResultsAsTheOthers) {
    const NameSearch search = DayWordSearch(Day(2027, 1, 6));
    const std::vector<SearchResult> whole = search.Find({"σήμερα"});
    ASSERT_EQ(whole.size(), 3U);
    for (const SearchResult& result : whole) {
        EXPECT_TRUE(result.Exact) << result.Id;
        EXPECT_EQ(search.ResultOf(result.Id), std::optional<SearchResult>({result.Id, result.Name, result.Description, false}));
    }
    EXPECT_EQ(whole[1].Description, "Σήμερα, Τετάρτη 6 Ιανουαρίου");
    for (const SearchResult& result : search.Find({"σήμ"}))
        EXPECT_FALSE(result.Exact) << result.Id;
}

// The words follow the day passed in; without days they find nothing.
TEST(NameSearch, DayWordsOfTheDayPassedIn) {
    EXPECT_EQ(IdsOf(DayWordSearch(Day(2027, 1, 7)).Find({"today"})), Tomorrow);
    EXPECT_EQ(IdsOf(DayWordSearch(Day(2027, 1, 5)).Find({"αύριο"})), Today);
    EXPECT_EQ(IdsOf(DayWordSearch(Day(2027, 1, 8)).Find({"today"})), Ids{});
    EXPECT_EQ(IdsOf(NameSearch(DayWordIndex(), DayWordContacts).Find({"today"})), Ids{});
}

// A user's day of hundreds of names lists its first ones.
TEST(NameSearch, DayWordsAtMostMaxDayResults) {
    std::vector<DatedLine> lines;
    std::vector<std::string> texts;
    for (size_t i = 0; i < MaxDayResults + 5; ++i) {
        lines.push_back({Day(2027, 1, 6), "Name" + std::to_string(i)});
        texts.push_back(lines.back().Text);
    }
    const NameIndex index(lines, DayWordTable);
    const NameSearch search(index, {}, DefaultDayWording(), {{Day(2027, 1, 6), texts}, {Day(2027, 1, 7), {}}});
    const Ids ids = IdsOf(search.Find({"today"}));
    ASSERT_EQ(ids.size(), MaxDayResults);
    EXPECT_EQ(ids.front(), "name:Name0");
}

// The days of a result as its notification or window shows them: a short
// title, a contact's whole name below it, and each day near today or not,
// with whose day it is. Λευτέρης's day and its feast on lines of their own.
const std::vector<DatedLine> ShownLines = {
    {Day(2026, 12, 15), "Ελευθέριος, Ελευθερία, Λευτέρης"},
    {Day(2026, 12, 15), "(Αγίου Ελευθερίου)"},
    {Day(2027, 5, 21), "Κωνσταντίνος, Κωνσταντίνα, Ελένη (Αγίων Κωνσταντίνου και Ελένης)"},
    {Day(2027, 8, 15), "Μαρία, Παναγιώτης (Κοίμηση της Θεοτόκου)"},
};

const std::vector<NameRow> ShownTable = {
    {"Ελευθέριος", "Ελευθέριος"},     {"Λευτέρης", "Ελευθέριος"}, {"Ελευθερία", "Ελευθερία"},
    {"Κωνσταντίνος", "Κωνσταντίνος"}, {"Κωνσταντίνα", "Κωνσταντίνα"}, {"Ελένη", "Ελένη"},
    {"Μαρία", "Μαρία"},
};

const std::vector<Contact> ShownContacts = {
    {"Λευτέρης Ζερβός", "Λευτέρης", {}},
    {"Λευτέρης", "Λευτέρης", {}},
    {"Μαρία-Ελένη Νικολάου", "Μαρία-Ελένη", {}},
    {"Ντίνα Ρήγα", "Κωνσταντίνα-Ελένη", {"Κωνσταντίνα"}},
    {"Ντίνα Ρήγα", "Κωνσταντίνα-Ελένη", {"Ελένη"}},
};

struct ShownCase {
    const char* name;
    const char* locale;
    sys_days today;
    const char* id;
    const char* title;
    const char* heading;
    std::vector<std::string> lines;
    const char* description;
};

const ShownCase ShownCases[] = {
    {"Today", "el_GR", Day(2026, 12, 15), "contact:Λευτέρης Ζερβός", "Λευτέρης", "Λευτέρης Ζερβός",
     {"Σήμερα, Τρίτη 15 Δεκεμβρίου · Ελευθέριος"}, "Σήμερα, Τρίτη 15 Δεκεμβρίου · Ελευθέριος"},
    {"Tomorrow", "el_GR", Day(2026, 12, 14), "contact:Λευτέρης Ζερβός", "Λευτέρης", "Λευτέρης Ζερβός",
     {"Αύριο, Τρίτη 15 Δεκεμβρίου · Ελευθέριος"}, "Αύριο, Τρίτη 15 Δεκεμβρίου · Ελευθέριος"},
    {"LaterDay", "el_GR", Day(2026, 12, 1), "contact:Λευτέρης Ζερβός", "Λευτέρης", "Λευτέρης Ζερβός",
     {"Τρίτη 15 Δεκεμβρίου · Ελευθέριος"}, "Τρίτη 15 Δεκεμβρίου · Ελευθέριος"},
    {"TheWholeNameIsTheGivenName", "el_GR", Day(2026, 12, 15), "contact:Λευτέρης", "Λευτέρης", "",
     {"Σήμερα, Τρίτη 15 Δεκεμβρίου · Ελευθέριος"}, "Σήμερα, Τρίτη 15 Δεκεμβρίου · Ελευθέριος"},
    {"DoubleName", "el_GR", Day(2027, 5, 20), "contact:Μαρία-Ελένη Νικολάου", "Μαρία-Ελένη", "Μαρία-Ελένη Νικολάου",
     {"Αύριο, Παρασκευή 21 Μαΐου · Ελένη (Αγίων Κωνσταντίνου και Ελένης)",
      "Κυριακή 15 Αυγούστου · Μαρία (Κοίμηση της Θεοτόκου)"},
     "Αύριο, Παρασκευή 21 Μαΐου · Ελένη"},
    {"DoubleNameOnOneDay", "el_GR", Day(2027, 5, 21), "contact:Ντίνα Ρήγα", "Κωνσταντίνα-Ελένη", "Ντίνα Ρήγα",
     {"Σήμερα, Παρασκευή 21 Μαΐου · Κωνσταντίνα, Ελένη (Αγίων Κωνσταντίνου και Ελένης)"},
     "Σήμερα, Παρασκευή 21 Μαΐου · Κωνσταντίνα, Ελένη"},
    {"English", "C", Day(2026, 12, 15), "contact:Λευτέρης Ζερβός", "Λευτέρης", "Λευτέρης Ζερβός",
     {"Today, Tuesday 15 December · Ελευθέριος"}, "Today, Tuesday 15 December · Ελευθέριος"},
    {"EnglishTomorrow", "C", Day(2026, 12, 14), "name:Ελευθέριος", "Ελευθέριος", "",
     {"Tomorrow, Tuesday 15 December"}, "Tomorrow, Tuesday 15 December"},
    {"NameToday", "el_GR", Day(2027, 5, 21), "name:Ελένη", "Ελένη", "",
     {"Σήμερα, Παρασκευή 21 Μαΐου · Αγίων Κωνσταντίνου και Ελένης"},
     "Σήμερα, Παρασκευή 21 Μαΐου · Αγίων Κωνσταντίνου και Ελένης"},
};

TEST(NameSearch, ShowsTheDaysNearTodayAndWhoseTheyAre) {
    const NameIndex index(ShownLines, ShownTable);
    for (const ShownCase& c : ShownCases) {
        const NameSearch search(index, ShownContacts, DayWording(QLocale(QString::fromLatin1(c.locale))),
                                {{c.today, {}}, {c.today + days(1), {}}});
        const std::optional<ComingDates> dates = search.DatesOf(c.id);
        ASSERT_TRUE(dates) << c.name;
        EXPECT_EQ(dates->Title, c.title) << c.name;
        EXPECT_EQ(dates->Heading, c.heading) << c.name;
        EXPECT_EQ(dates->Lines, c.lines) << c.name;
        const std::optional<SearchResult> result = search.ResultOf(c.id);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->Description, c.description) << c.name;
    }
}

}  // namespace

}  // namespace talvani
