#include "names/givennames.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

using Names = std::vector<std::string>;

sys_days On(int y, unsigned m, unsigned d) {
    return sys_days(year(y) / month(m) / day(d));
}

const std::vector<DatedLine> GivenLines = {
    {On(2027, 1, 7), "Ιωάννης, Ιωάννα, Γιάννης"},
    {On(2027, 4, 23), "Γεώργιος, Γεωργία, Γιώργος"},
    {On(2027, 5, 21), "Κωνσταντίνος, Κωνσταντίνα, Ελένη"},
    {On(2027, 7, 25), "Άννα (Κοίμηση της Αγίας Άννης)"},
    {On(2027, 8, 15), "Μαρία, Μαίρη, Παναγιώτης (Κοίμηση της Θεοτόκου)"},
    {On(2027, 12, 6), "Νικόλαος, Νίκος, Νικολέτα"},
};

const std::vector<NameRow> GivenTable = {
    {"Ελένη", "Ελένη"}, {"Μαρία", "Μαρία"}, {"Μαίρη", "Μαρία"},    {"Παναγιώτης", "Παναγιώτης"},
    {"Άννα", "Άννα"},   {"Alex", "Άννα"},   {"Alex", "Ελένη"},     {"Anne Marie", "Άννα"},
};

const NameIndex& GivenIndex() {
    static const NameIndex index(GivenLines, GivenTable);
    return index;
}

struct GivenNamesCase {
    const char* name;
    const char* form;
    Names given;
};

const GivenNamesCase Cases[] = {
    {"OneName", "Μαρία", {"Μαρία"}},
    {"Hyphen", "Μαρία-Ελένη", {"Μαρία", "Ελένη"}},
    {"HyphenWithBlanks", "Μαρία - Ελένη", {"Μαρία", "Ελένη"}},
    {"EnDashWithBlanks", "Μαρία – Ελένη", {"Μαρία", "Ελένη"}},
    {"EnDash", "Άννα–Μαρία", {"Άννα", "Μαρία"}},
    {"Blank", "Μαρία Ελένη", {"Μαρία", "Ελένη"}},
    {"NoBreakSpaceAndRunsOfBlanks", "Άννα\u00A0 Μαρία", {"Άννα", "Μαρία"}},
    {"LatinLettersBySound", "Maria Eleni", {"Maria", "Eleni"}},
    {"CaseAndAccents", "ΑΝΝΑ-μαρια", {"ΑΝΝΑ", "μαρια"}},
    {"TwoMen", "Γεώργιος-Ιωάννης", {"Γεώργιος", "Ιωάννης"}},
    {"ThreeParts", "Μαρία Ελένη Άννα", {"Μαρία", "Ελένη", "Άννα"}},
    {"FiveNamesAreNoOnePersons", "Μαρία Ελένη Άννα Γεωργία Ιωάννα", {"Μαρία Ελένη Άννα Γεωργία Ιωάννα"}},
    {"PartOfSeveralNamesKeepsThem", "Alex-Μαρία", {"Alex", "Μαρία"}},
    {"TwoFormsOfOneNameAreOne", "Μαίρη-Μαρία", {"Μαίρη"}},
    {"WholeKnownFormStaysWhole", "Anne Marie", {"Anne Marie"}},
    {"GenitiveSurname", "Μαρία Παπαδοπούλου", {"Μαρία Παπαδοπούλου"}},
    {"GenitiveOfAName", "Μαρία Γεωργίου", {"Μαρία Γεωργίου"}},
    {"GenitiveOfANameSurnameFirst", "Νικολάου Ελένη", {"Νικολάου Ελένη"}},
    {"GenitiveInLatinLetters", "Eleni Ioannou", {"Eleni Ioannou"}},
    {"GenitiveInLatinLettersOfGeorge", "Maria Georgiou", {"Maria Georgiou"}},
    {"UnknownFirstPart", "Kevin-Maria", {"Kevin-Maria"}},
    {"UnknownLastPart", "Maria-Kevin", {"Maria-Kevin"}},
    {"LoneHyphens", "- Μαρία -", {"- Μαρία -"}},
    {"OnlySeparators", " - ", {" - "}},
    {"Empty", "", {""}},
};

}  // namespace

TEST(GivenNames, SplitsADoubleNameOnlyIntoKnownNames) {
    for (const GivenNamesCase& c : Cases)
        EXPECT_EQ(GivenNamesOf(GivenIndex(), c.form), c.given) << c.name;
}

}  // namespace talvani
