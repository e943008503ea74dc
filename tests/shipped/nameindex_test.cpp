#include "names/namedata.h"
#include "names/nameindex.h"
#include "formats/commonness.h"

#include <gtest/gtest.h>
#include <map>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace talvani {

using namespace std::chrono;

// How people write names, against the index of the shipped data: the
// forms of the tables, case and accents, Greek names in Latin letters,
// the international forms, and what must find nothing.
namespace {

using Names = std::vector<std::string>;

const year_month_day From = 2027y / January / 1;

const NameData& Data() {
    static const NameData data = ReadNameData({{}, TALVANI_DATA_DIR}, From);
    return data;
}

const NameIndex& Index() {
    static const NameIndex index(Data().Lines, Data().Names);
    return index;
}

struct MatchCase {
    const char* name;
    const char* form;
    Names calendarNames;  // none: a miss
};

const MatchCase GreekForms[] = {
    {"CalendarName", "Γεώργιος", {"Γεώργιος"}},
    {"EverydayForm", "Γιώργος", {"Γεώργιος"}},
    {"Diminutive", "Καίτη", {"Αικατερίνη"}},
    {"DiminutiveOffTheLines", "Κατίνα", {"Αικατερίνη"}},
    {"FemaleFormHasItsOwnName", "Βάσω", {"Βασιλική"}},
    {"FemaleCalendarName", "Βασιλική", {"Βασιλική"}},
    {"MaleOfTheSameDay", "Βασίλης", {"Βασίλειος"}},
    {"NameOnAnotherNamesLine", "Ουρανία", {"Ουρανία"}},
    {"MovableName", "Λάμπρος", {"Λάμπρος"}},
    {"ShortFormOfAMovableName", "Τάσος", {"Αναστάσιος"}},
    {"FormNoLineCarries", "Κωστής", {"Κωνσταντίνος"}},
};

const MatchCase CaseAndAccents[] = {
    {"CapitalsWithFinalSigma", "ΓΙΩΡΓΟΣ", {"Γεώργιος"}},
    {"NoAccent", "γιωργος", {"Γεώργιος"}},
    {"NonFinalSigmaAtTheEnd", "Γιωργοσ", {"Γεώργιος"}},
    {"AccentOnCapital", "ΚΑΊΤΗ", {"Αικατερίνη"}},
    {"DialytikaDropped", "Βαια", {"Βαΐα"}},
    {"DialytikaAndTonosOnCapitals", "ΒΑΐΑ", {"Βαΐα"}},
    {"BlanksAround", "  Κατερίνα ", {"Αικατερίνη"}},
    {"MisspeltVowelSoundsTheSame", "Γιόργος", {"Γεώργιος"}},
};

const MatchCase LatinSpellings[] = {
    {"Giorgos", "Giorgos", {"Γεώργιος"}},
    {"Yiorgos", "Yiorgos", {"Γεώργιος"}},
    {"Georgios", "Georgios", {"Γεώργιος"}},
    {"Yeoryios", "Yeoryios", {"Γεώργιος"}},
    {"Christos", "Christos", {"Χρήστος"}},
    {"Hristos", "Hristos", {"Χρήστος"}},
    {"Xristos", "Xristos", {"Χρήστος"}},
    {"Dimitris", "Dimitris", {"Δημήτριος"}},
    {"Dhimitris", "Dhimitris", {"Δημήτριος"}},
    {"DimitriosInCapitals", "DIMITRIOS", {"Δημήτριος"}},
    {"Panagiotis", "Panagiotis", {"Παναγιώτης"}},
    {"Panayiotis", "Panayiotis", {"Παναγιώτης"}},
    {"Panos", "Panos", {"Παναγιώτης"}},
    {"Katerina", "Katerina", {"Αικατερίνη"}},
    {"Aikaterini", "Aikaterini", {"Αικατερίνη"}},
    {"Ekaterini", "Ekaterini", {"Αικατερίνη"}},
    {"Kaiti", "Kaiti", {"Αικατερίνη"}},
    {"Yannis", "Yannis", {"Ιωάννης"}},
    {"Giannis", "Giannis", {"Ιωάννης"}},
    {"Ioannis", "Ioannis", {"Ιωάννης"}},
    {"Kostas", "Kostas", {"Κωνσταντίνος"}},
    {"Costas", "Costas", {"Κωνσταντίνος"}},
    {"Ntinos", "Ntinos", {"Κωνσταντίνος"}},
    {"Dinos", "Dinos", {"Κωνσταντίνος"}},
    {"Babis", "Babis", {"Χαράλαμπος"}},
    {"Mpampis", "Mpampis", {"Χαράλαμπος"}},
    {"Haralambos", "Haralambos", {"Χαράλαμπος"}},
    {"Vangelis", "Vangelis", {"Ευάγγελος"}},
    {"Vaggelis", "Vaggelis", {"Ευάγγελος"}},
    {"Evangelia", "Evangelia", {"Ευαγγελία"}},
    {"Fotini", "Fotini", {"Φωτεινή"}},
    {"Mihalis", "Mihalis", {"Μιχαήλ"}},
    {"Michalis", "Michalis", {"Μιχαήλ"}},
    {"Vasilis", "Vasilis", {"Βασίλειος"}},
    {"Vaso", "Vaso", {"Βασιλική"}},
    {"Eleni", "Eleni", {"Ελένη"}},
    {"Stavroula", "Stavroula", {"Σταυρούλα"}},
    {"Efthimios", "Efthimios", {"Ευθύμιος"}},
    {"Stelios", "Stelios", {"Στυλιανός"}},
    {"Spyros", "Spyros", {"Σπυρίδων"}},
    {"Spiros", "Spiros", {"Σπυρίδων"}},
    {"Thodoris", "Thodoris", {"Θεόδωρος"}},
    {"Manolis", "Manolis", {"Εμμανουήλ"}},
    {"Lefteris", "Lefteris", {"Ελευθέριος"}},
    {"AccentedLatin", "Geórgios", {"Γεώργιος"}},
};

const MatchCase InternationalForms[] = {
    {"George", "George", {"Γεώργιος"}},
    {"John", "John", {"Ιωάννης"}},
    {"Nick", "Nick", {"Νικόλαος"}},
    {"Nicholas", "Nicholas", {"Νικόλαος"}},
    {"Helen", "Helen", {"Ελένη"}},
    {"Mary", "Mary", {"Μαρία"}},
    {"Peter", "Peter", {"Πέτρος"}},
    {"Paul", "Paul", {"Παύλος"}},
    {"Michael", "Michael", {"Μιχαήλ"}},
    {"Anna", "Anna", {"Άννα"}},
    {"Catherine", "Catherine", {"Αικατερίνη"}},
    {"Katherine", "Katherine", {"Αικατερίνη"}},
    {"Kate", "Kate", {"Αικατερίνη"}},
    {"Constantine", "Constantine", {"Κωνσταντίνος"}},
    {"Stephen", "Stephen", {"Στέφανος"}},
    {"Andrew", "Andrew", {"Ανδρέας"}},
    {"Thomas", "Thomas", {"Θωμάς"}},
    {"Basil", "Basil", {"Βασίλειος"}},
    {"LowerCase", "george", {"Γεώργιος"}},
    {"AccentedFrench", "Hélène", {"Ελένη"}},
    {"FormOfTwoNames", "Alex", {"Αλεξάνδρα", "Αλέξανδρος"}},
};

// Everyday forms that public name-day lists agree on (data/README.md).
const MatchCase EverydayForms[] = {
    {"Soula", "Σούλα", {"Αθανασία"}},
    {"Sakis", "Σάκης", {"Αθανάσιος"}},
    {"Roula", "Ρούλα", {"Αργυρή"}},
    {"Fofo", "Φωφώ", {"Φωτεινή"}},
    {"Giannoula", "Γιαννούλα", {"Ιωάννα"}},
    {"Takis", "Τάκης", {"Παναγιώτης"}},
    {"TakisInLatin", "Takis", {"Παναγιώτης"}},
    {"Vivi", "Βιβή", {"Παρασκευή"}},
    {"Litsa", "Λίτσα", {"Ευαγγελία"}},
    {"Katia", "Κάτια", {"Αικατερίνη"}},
    {"FormOfTwoNames", "Γιούλα", {"Ιουλία", "Παναγιώτα"}},
};

// Greek letters typed by how they look: η as h, θ as 8, ξ as 3, υ as u.
const MatchCase LatinByLook[] = {
    {"Dhmhtrhs", "dhmhtrhs", {"Δημήτριος"}},
    {"Eirhnh", "eirhnh", {"Ειρήνη"}},
    {"Elenh", "elenh", {"Ελένη"}},
    {"EirhnhInCapitals", "EIRHNH", {"Ειρήνη"}},
    {"Hlias", "hlias", {"Ηλίας"}},
    {"ThetaAsEight", "8anasis", {"Αθανάσιος"}},
    {"XiAsThree", "ale3hs", {"Αλέξιος"}},
    {"UpsilonAsU", "dionushs", {"Διονύσιος"}},
    {"OmegaAndEta", "fwteinh", {"Φωτεινή"}},
    {"EtaAfterAnUpsilon", "kuriakh", {"Κυριακή"}},
    // The spellings by sound keep their digraphs and their names.
    {"ChStaysChi", "christos", {"Χρήστος"}},
    {"HAsChiBeforeEta", "hristos", {"Χρήστος"}},
    {"ThStaysTheta", "thanasis", {"Αθανάσιος"}},
    {"PhStaysPhi", "photis", {"Φώτιος"}},
    {"DhStaysDelta", "dhimitris", {"Δημήτριος"}},
    // A final ah is English, not αη: Micah by look would be Mike.
    {"MicahIsNoGreekName", "Micah", {}},
    {"SarahIsNoGreekName", "Sarah", {}},
    {"FinalEtaAfterOmega", "zwh", {"Ζωή"}},
    {"FinalEtaAfterEpsilon", "filo8eh", {"Φιλοθέη"}},
};

const MatchCase MoreInternationalForms[] = {
    {"Margaret", "Margaret", {"Μαρίνα"}},
    {"Margarita", "Margarita", {"Μαρίνα"}},
    {"Katya", "Katya", {"Αικατερίνη"}},
    {"Katia", "Katia", {"Αικατερίνη"}},
};

const MatchCase Misses[] = {
    {"NoNameDayKevin", "Kevin", {}},
    {"NoNameDayJessica", "Jessica", {}},
    {"NoNameDayOlivia", "Olivia", {}},
    {"GenitiveSurname", "Γεωργίου", {}},
    {"GenitiveSurnameInLatin", "Georgiou", {}},
    {"GenitiveOfNikolaos", "Νικολάου", {}},
    {"GenitiveOfAShortForm", "Κώστα", {}},
    {"GenitiveOfAShortFormInLatin", "Gianni", {}},
    {"Surname", "Παπαδόπουλος", {}},
    {"FeastIsNoName", "Περιτομή", {}},
    {"TwoNames", "Άννα Μαρία", {}},
    {"Empty", "", {}},
    {"Blanks", "   ", {}},
    // Άννα in the Greek code page of Windows: refused, not misread.
    {"NotUtf8", "\xA2\xED\xED\xE1", {}},
    {"Cyrillic", "Георгий", {}},
};

struct CaseTable {
    const char* name;
    const MatchCase* begin;
    const MatchCase* end;
};

const CaseTable Tables[] = {
    {"GreekForms", std::begin(GreekForms), std::end(GreekForms)},
    {"CaseAndAccents", std::begin(CaseAndAccents), std::end(CaseAndAccents)},
    {"LatinSpellings", std::begin(LatinSpellings), std::end(LatinSpellings)},
    {"InternationalForms", std::begin(InternationalForms), std::end(InternationalForms)},
    {"EverydayForms", std::begin(EverydayForms), std::end(EverydayForms)},
    {"LatinByLook", std::begin(LatinByLook), std::end(LatinByLook)},
    {"MoreInternationalForms", std::begin(MoreInternationalForms), std::end(MoreInternationalForms)},
    {"Misses", std::begin(Misses), std::end(Misses)},
};

TEST(ShippedNames, FormsFindTheirCalendarNames) {
    for (const CaseTable& table : Tables)
        for (const MatchCase* c = table.begin; c != table.end; ++c)
            EXPECT_EQ(Index().CalendarNamesOf(c->form), c->calendarNames) << table.name << "." << c->name;
}

TEST(ShippedNames, HugeNameFindsNothing) {
    EXPECT_TRUE(Index().CalendarNamesOf(std::string(10000, 'a')).empty());
    std::string greek;
    for (int i = 0; i < 5000; ++i)
        greek += "α";
    EXPECT_TRUE(Index().CalendarNamesOf(greek).empty());
    EXPECT_TRUE(Index().NearestCalendarNames(greek).empty());
}

TEST(ShippedNames, EveryTableFormFindsItsCalendarName) {
    for (const NameRow& row : Data().Names) {
        const Names found = Index().CalendarNamesOf(row.Form);
        EXPECT_NE(std::find(found.begin(), found.end(), row.CalendarName), found.end())
            << row.Form << " -> " << row.CalendarName;
    }
}

// Where Latin letters cannot tell two names apart, and what they find.
const std::map<std::string, Names> SameInLatinLetters = {
    // Artemis is the goddess' name in every language.
    {"Αρτέμης", {"Άρτεμις"}},
    {"Χάρης", {"Χαράλαμπος", "Χάρις"}},
    {"Χάρις", {"Χαράλαμπος", "Χάρις"}},
    {"Ρίνα", {"Αικατερίνη", "Ειρήνη"}},
    {"Ρήνα", {"Αικατερίνη", "Ειρήνη"}},
    // A form of two names, whatever its letters.
    {"Γιούλα", {"Ιουλία", "Παναγιώτα"}},
};

// Each Greek form written in Latin letters the official way finds its own
// calendar name and no other: the sound keys of the names do not run into
// each other.
TEST(ShippedNames, GreekFormsInLatinLettersFindOnlyTheirOwnName) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Transliterator> toLatin(
        icu::Transliterator::createInstance("Greek-Latin/UNGEGN", UTRANS_FORWARD, status));
    ASSERT_TRUE(U_SUCCESS(status));
    for (const NameRow& row : Data().Names) {
        icu::UnicodeString form = icu::UnicodeString::fromUTF8(row.Form);
        toLatin->transliterate(form);
        std::string latin;
        form.toUTF8String(latin);
        if (latin == row.Form)
            continue;
        const auto same = SameInLatinLetters.find(row.Form);
        EXPECT_EQ(Index().CalendarNamesOf(latin), same == SameInLatinLetters.end() ? Names{row.CalendarName} : same->second)
            << row.Form << " as " << latin;
    }
}

TEST(ShippedNames, DatesWithTheirLines) {
    const std::vector<NameDay> katerina = Index().NameDaysOf("katerina");
    ASSERT_EQ(katerina.size(), 1U);
    EXPECT_EQ(katerina[0].Day, sys_days(2027y / November / 25));
    EXPECT_EQ(katerina[0].Line, "Αικατερίνη, Κατερίνα, Καίτη (Αγίας Αικατερίνης)");
    // St George on Easter Monday, as in 2027.
    const std::vector<NameDay> george = Index().NameDaysOf("George");
    ASSERT_FALSE(george.empty());
    EXPECT_EQ(george[0].Day, sys_days(2027y / May / 3));
}

struct HintCase {
    const char* name;
    const char* form;
    Names first;  // the first suggestions, in order
};

// What a hint offers first for a form it does not know, with the shipped
// list of the commonest names.
const HintCase HintCases[] = {
    {"StartOfTwoCommonNames", "Chris", {"Χρήστος", "Χριστίνα"}},
    {"GenitiveOfIoannis", "Ioannou", {"Ιωάννης", "Ιωάννα"}},
    {"NameAndAnotherEnding", "Marianna", {"Μαρία"}},
    {"NameAndAnotherEndingInGreek", "Μαριάννα", {"Μαρία"}},
    {"DiminutiveOfEleni", "Ελενούλα", {"Ελένη"}},
    {"DiminutiveOfVasiliki", "Βασιλικούλα", {"Βασιλική"}},
    {"DiminutiveOfKaterina", "Κατερινούλα", {"Αικατερίνη"}},
    {"GenitiveOfGeorgios", "Γεωργίου", {"Γεώργιος", "Γεωργία"}},
    {"MisspeltByLook", "Katerinh", {"Αικατερίνη"}},
};

TEST(ShippedNames, HintsOfferWhatTheFormStartsAndCommonNamesFirst) {
    const Commonness commonness = ReadCommonness(TALVANI_DATA_DIR "/commonest.dat");
    for (const HintCase& c : HintCases) {
        Names nearest = Index().NearestCalendarNames(c.form, commonness);
        nearest.resize(std::min(nearest.size(), c.first.size()));
        EXPECT_EQ(nearest, c.first) << c.name;
    }
}

TEST(ShippedNames, NearestCalendarNamesOfAMisspeltName) {
    const Names nearGeorgiou = Index().NearestCalendarNames("Γεωργίου");
    EXPECT_NE(std::find(nearGeorgiou.begin(), nearGeorgiou.end(), "Γεώργιος"), nearGeorgiou.end());
    EXPECT_EQ(Index().NearestCalendarNames("Katerinu").front(), "Αικατερίνη");
}

}  // namespace

}  // namespace talvani
