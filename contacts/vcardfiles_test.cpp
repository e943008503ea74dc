// The vCard files of the fixtures, each read as the only source: the
// contacts found and every message given, in order.
#include "contactprinter.h"
#include "vcardfixtures.h"
#include "contacts/contactsources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvani {

namespace {


// The messages of a read, with the fixtures' folder left out of them.
struct Read {
    std::vector<Contact> Contacts;
    std::vector<std::string> Messages;
    bool Complete = false;
};

Read ReadSource(const std::string& path) {
    Read read;
    const ContactRead result = ReadContactSources({{ContactSource::Kind::VCards, path}}, [&](const std::string& m) {
        read.Messages.push_back(m.substr(0, VCardFixtures.size() + 1) == VCardFixtures + "/" ? m.substr(VCardFixtures.size() + 1) : m);
    });
    read.Contacts = result.Contacts;
    read.Complete = result.Complete;
    return read;
}

struct FixtureCase {
    const char* Name;
    const char* File;
    std::vector<Contact> Contacts;
    std::vector<std::string> Messages;
};

void PrintTo(const FixtureCase& c, std::ostream* out) {
    *out << c.Name;
}

class FixtureTest : public testing::TestWithParam<FixtureCase> {};

const std::string Bad = "\xEF\xBF\xBD";  // U+FFFD, in place of each bad byte

const FixtureCase FixtureCases[] = {
    {"Android21QuotedPrintable",
     "android-21.vcf",
     {{"Γιώργος Παπαδόπουλος", "Γιώργος"}, {"Ελένη Μαρία Οικονόμου", "Ελένη"}, {"John Smith", "John"}},
     {}},
    {"Folded30",
     "folded-30.vcf",
     {{"Αικατερίνη Αντωνοπούλου", "Αικατερίνη"}},
     {}},
    {"Version40",
     "v40.vcf",
     {{"Δρ. Νικόλαος Ιωάννου", "Νικόλαος"}, {"Σοφία", "Σοφία"}},
     {}},
    {"ExportWithPhotos",
     "export.vcf",
     {{"Δημήτρης Κωνσταντίνου", "Δημήτρης"},
      {"Ειρήνη Λαμπράκη", "Ειρήνη"},
      {"Φούρνος Μαρία", ""},
      {"Λάμπρος Λαμπρόπουλος", "Λάμπρος"}},
     {"export.vcf: warning: 1 vCard without a name skipped"}},
    {"CodePages21",
     "codepages-21.vcf",
     {{"Αναστασία Βλάχου", "Αναστασία"}, {"Σπύρος Παππάς", "Σπύρος"}},
     {}},
    {"InvalidUtf8",
     "invalid-utf8.vcf",
     {{"Gi" + Bad + "rgos Ma" + Bad + "kos", "Gi" + Bad + "rgos"}, {Bad + Bad + "Petros Petrou", Bad + Bad + "Petros"}},
     {"invalid-utf8.vcf:1: warning: not valid UTF-8; the bad bytes are replaced",
      "invalid-utf8.vcf:6: warning: not valid UTF-8; the bad bytes are replaced"}},
    {"NoName", "no-name.vcf", {}, {"no-name.vcf: warning: 1 vCard without a name skipped"}},
    {"NestedAndUnended",
     "agent-21.vcf",
     {{"Χρήστος Γεωργίου", "Χρήστος"}, {"Θεοδώρα Πέτρου", "Θεοδώρα"}},
     {"agent-21.vcf:12: warning: a vCard without END:VCARD; read to the end of the file"}},
    {"Binary", "binary.vcf", {}, {"binary.vcf: warning: holds no vCard"}},
    // A display name broken off by a soft line break before END:VCARD: the
    // contact is read from N, and the vCards after it all the same.
    {"SoftBreakBeforeEnd",
     "softbreak-21.vcf",
     {{"Σταυρούλα Σταματίου", "Σταυρούλα"},
      {"Άλκηστις Αλεξίου", "Άλκηστις"},
      {"Βαγγέλης Βασιλείου", "Βαγγέλης"},
      {"Γαρυφαλλιά Γαλάνη", "Γαρυφαλλιά"}},
     {"softbreak-21.vcf:1: warning: a name line that ends in a soft line break (=) is left out"}},
    {"CutAfterSoftBreak",
     "cut-softbreak-21.vcf",
     {{"Δανάη Δημάκη", "Δανάη"}, {"Ευτέρπη Ευθυμίου", "Ευτέρπη"}},
     {"cut-softbreak-21.vcf:7: warning: a vCard without END:VCARD; read to the end of the file",
      "cut-softbreak-21.vcf:7: warning: a name line that ends in a soft line break (=) is left out"}},
    {"ManyNameLines",
     "many-names-30.vcf",
     {{"Ζαμπία Ζερβού", "Ζαμπία"}, {"Ηρώ Ηλιοπούλου", "Ηρώ"}},
     {}},
    {"VdirsyncerFolder",
     "vdir",
     {{"Ζωή Ζαχαρίου", "Ζωή"}, {"Κώστας Αθανασίου", "Κώστας"}, {"Ραφαήλ Ραφαηλίδης", "Ραφαήλ"}},
     {}},
};

TEST_P(FixtureTest, ContactsAndMessages) {
    const FixtureCase& c = GetParam();
    const Read read = ReadSource(VCardFixtures + "/" + c.File);
    EXPECT_EQ(read.Contacts, c.Contacts);
    EXPECT_EQ(read.Messages, c.Messages);
    EXPECT_TRUE(read.Complete) << "warnings alone leave a read complete";
}

INSTANTIATE_TEST_SUITE_P(VCardFiles, FixtureTest, testing::ValuesIn(FixtureCases),
                         [](const testing::TestParamInfo<FixtureCase>& info) { return info.param.Name; });

}  // namespace

}  // namespace talvani
