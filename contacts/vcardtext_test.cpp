// vCard texts built in the test: the shapes of line the splitter must step
// through, and names too long for the notice.
#include "contactprinter.h"
#include "repeated.h"
#include "contacts/readlimits.h"
#include "contacts/vcardtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvani {

namespace {

struct TextCase {
    const char* Name;
    std::string Text;
    std::vector<Contact> Contacts;
    std::vector<std::string> Messages;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.Name;
}

std::string Card(const std::string& lines) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n";
}

const std::string Alpha10000 = Repeated("α", 10000);
const std::string Alpha255 = Repeated("α", 255);

const TextCase TextCases[] = {
    {"HugeName",
     Card("N:Long;" + Alpha10000 + ";;;\r\nFN:" + Alpha10000 + " Long\r\n"),
     {{Alpha255, Alpha255}},
     {"f.vcf:1: warning: a name of 10005 characters cut to 255"}},
    {"LineFeedsOnly", "BEGIN:VCARD\nVERSION:3.0\nN:Κ;Άρτεμις;;;\nFN:Άρτεμις Κ\nEND:VCARD\n", {{"Άρτεμις Κ", "Άρτεμις"}}, {}},
    {"ByteOrderMark", "\xEF\xBB\xBF" + Card("FN:Ιάσονας Π\r\n"), {{"Ιάσονας Π", "Ιάσονας"}}, {}},
    {"LowerCaseNames", "begin:vcard\r\nversion:3.0\r\nfn:Λήδα Μ\r\nend:vcard\r\n", {{"Λήδα Μ", "Λήδα"}}, {}},
    {"QuotedColonInParameter",
     Card("N;SORT-AS=\"a:b;c\":Ζ;Ζήνων;;;\r\nFN:Ζήνων Ζ\r\n"),
     {{"Ζήνων Ζ", "Ζήνων"}},
     {}},
    {"SoftBreakAfterBlank",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:=CE=9D=CE=AF=CE=BA=CE=B7=20= \r\n=CE=A3\r\nEND:VCARD\r\n",
     {{"Νίκη Σ", "Νίκη"}},
     {}},
    // A quoted-printable note whose soft break is followed by a line that
    // looks like a name: it is the note's, not a name.
    {"SoftBreakInSkippedProperty",
     Card("NOTE;ENCODING=QUOTED-PRINTABLE:see=\r\nFN:Not A Name\r\nFN:Ορέστης Ο\r\n"),
     {{"Ορέστης Ο", "Ορέστης"}},
     {}},
    {"EscapesAndBlanks",
     Card("N:Κ\\, Jr;  Ηλίας ;;;\r\nFN:Ηλίας\\nΚ\\, Jr\r\n"),
     {{"Ηλίας Κ, Jr", "Ηλίας"}},
     {}},
    {"NulInName", Card("FN:Αγγελική" + std::string(1, '\0') + "Λ\r\n"), {{"Αγγελική Λ", "Αγγελική"}}, {}},
    {"BareCrInName", Card("FN:Αγγελική\rΛ\r\n"), {{"Αγγελική Λ", "Αγγελική"}}, {}},
    {"SurnameOnly", Card("N:Σταύρου;;;;\r\nFN:Σταύρου\r\n"), {{"Σταύρου", ""}}, {}},
    {"DisplayFromN", Card("N:Ρήγας;Φώτης;;Κος;\r\n"), {{"Κος Φώτης Ρήγας", "Φώτης"}}, {}},
    {"EvolutionList", Card("FN:Φίλοι\r\nX-EVOLUTION-LIST:TRUE\r\n"), {}, {}},
    {"AppleGroup", Card("FN:Φίλοι\r\nX-ADDRESSBOOKSERVER-KIND:group\r\n"), {}, {}},
    {"UnknownCharset",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=X-NOSUCH:Olga B\r\nEND:VCARD\r\n",
     {{"Olga B", "Olga"}},
     {"f.vcf:1: warning: a character set that cannot be read; taken for UTF-8"}},
    // The parser would take the lines after it for the rest of its parameters.
    {"NameLineNotWellFormed",
     Card("N;\xFF\xFF-SET=x:Α;Β;;;\r\nFN;TYPE=\"a:Κλήμης Κ\r\nFN:Κλήμης Κ\r\n"),
     {{"Κλήμης Κ", "Κλήμης"}},
     {"f.vcf:1: warning: a name line that is not well formed is left out"}},
    // Only the first line of each name is read, however many follow.
    {"ManyNameLines",
     Card("N:Ρ;Ραλλού;;;\r\nFN:Ραλλού Ρ\r\n" + Repeated("N:Χ;Χάρης;;;\r\nFN:Χάρης Χ\r\n", 50)) +
         Card("FN:Άρης Α\r\n"),
     {{"Ραλλού Ρ", "Ραλλού"}, {"Άρης Α", "Άρης"}},
     {}},
    {"NameLineTooLong",
     Card("FN:" + std::string(MaxNameLineBytes, 'x') + "\r\nN:Μ;Μελίνα;;;\r\n"),
     {{"Μελίνα Μ", "Μελίνα"}},
     {"f.vcf:1: warning: a name line longer than 64 KiB is left out"}},
    // Folded past the bound: stepped over to its end, never taken for
    // lines of their own.
    {"FoldedNameLineTooLong",
     Card("FN:" + Repeated("xxxxxxx\r\n FN:Not A Name\r\n ", 5000) + "x\r\nFN:Μελίνα Μ\r\n"),
     {{"Μελίνα Μ", "Μελίνα"}},
     {"f.vcf:1: warning: a name line longer than 64 KiB is left out"}},
    // A soft line break never joins the end of its vCard: the name line is
    // left out, the vCard is read from its other names, and the vCards
    // after it are read.
    {"SoftBreakBeforeEnd",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE:=CE=A3;=CE=9D=CE=AF=CE=BA=CE=B7;;;\r\n"
     "FN;ENCODING=QUOTED-PRINTABLE:=CE=9D=CE=AF=CE=BA=CE=B7=\r\nEND:VCARD\r\n" +
         Card("FN:Άρης Α\r\n") + Card("FN:Βάσω Β\r\n") + Card("FN:Γιώτα Γ\r\n"),
     {{"Νίκη Σ", "Νίκη"}, {"Άρης Α", "Άρης"}, {"Βάσω Β", "Βάσω"}, {"Γιώτα Γ", "Γιώτα"}},
     {"f.vcf:1: warning: a name line that ends in a soft line break (=) is left out"}},
    {"SoftBreakBeforeEndOnlyName",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;QUOTED-PRINTABLE:=CE=9D=\r\nend:vcard \r\n" + Card("FN:Άρης Α\r\n"),
     {{"Άρης Α", "Άρης"}},
     {"f.vcf:1: warning: a name line that ends in a soft line break (=) is left out",
      "f.vcf: warning: 1 vCard without a name skipped"}},
    {"SoftBreakBeforeBegin",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;QUOTED-PRINTABLE:Ana=\r\nBEGIN:VCARD\r\nFN:Άρης Α\r\nEND:VCARD\r\n"
     "FN:Ανθή Α\r\nEND:VCARD\r\n",
     {{"Ανθή Α", "Ανθή"}},
     {"f.vcf:1: warning: a name line that ends in a soft line break (=) is left out"}},
    // A NUL byte becomes a blank, and a blank may follow a soft break.
    {"NulAfterSoftBreak",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Β;Βάσω;;;\r\nFN;QUOTED-PRINTABLE:=CE=92=" + std::string(1, '\0') +
         "\r\nEND:VCARD\r\n",
     {{"Βάσω Β", "Βάσω"}},
     {"f.vcf:1: warning: a name line that ends in a soft line break (=) is left out"}},
    {"SoftBreakInSkippedPropertyBeforeEnd",
     Card("FN:Άρης Α\r\nNOTE;ENCODING=QUOTED-PRINTABLE:see=\r\n") + Card("FN:Βάσω Β\r\n"),
     {{"Άρης Α", "Άρης"}, {"Βάσω Β", "Βάσω"}},
     {}},
    // Cut off after the soft break: the parser must not join the END:VCARD
    // it is given.
    {"CutAfterSoftBreak",
     Card("FN:Άρης Α\r\n") + "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Β;Βάσω;;;\r\nFN;QUOTED-PRINTABLE:=CE=92=",
     {{"Άρης Α", "Άρης"}, {"Βάσω Β", "Βάσω"}},
     {"f.vcf:5: warning: a vCard without END:VCARD; read to the end of the file",
      "f.vcf:5: warning: a name line that ends in a soft line break (=) is left out"}},
    {"EndWithoutBegin", "END:VCARD\r\nFN:Loose\r\n" + Card("FN:Άρης Α\r\n"), {{"Άρης Α", "Άρης"}}, {}},
    {"TwiceTheSame", Card("FN:Άρης Α\r\n") + Card("FN:Άρης Α\r\n"), {{"Άρης Α", "Άρης"}}, {}},
};

class TextTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextTest, ContactsAndMessages) {
    const TextCase& c = GetParam();
    std::vector<std::string> messages;
    Reporter reporter([&](const std::string& message) { messages.push_back(message); });
    ContactCollector contacts(100);
    ReadVCardText(c.Text, "f.vcf", contacts, reporter);
    EXPECT_EQ(contacts.Take(), c.Contacts);
    EXPECT_EQ(messages, c.Messages);
}

INSTANTIATE_TEST_SUITE_P(VCardText, TextTest, testing::ValuesIn(TextCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return info.param.Name; });

// What the parser finds wrong reaches the messages, not standard error.
TEST(VCardText, ParserWarningsAreMessages) {
    std::vector<std::string> messages;
    Reporter reporter([&](const std::string& message) { messages.push_back(message); });
    ContactCollector contacts(100);
    testing::internal::CaptureStderr();
    ReadVCardText(Card("FN;ENCODING=QUOTED-PRN:Μάρκος Μ\r\nN:Μ;Μάρκος;;;\r\n"), "f.vcf", contacts, reporter);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(contacts.Take(), (std::vector<Contact>{{"Μάρκος Μ", "Μάρκος"}}));
    ASSERT_FALSE(messages.empty());
    for (const std::string& message : messages)
        EXPECT_EQ(message.rfind("f.vcf:1: warning: the vCard parser says: ", 0), 0u) << message;
    EXPECT_FALSE(reporter.Failed());
}

}  // namespace

}  // namespace talvani
