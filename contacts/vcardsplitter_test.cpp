// What one vCard may hold, whatever the file: a line of each name kept,
// each of a bounded length, so that memory follows what is kept and not
// what the file repeats.
#include "repeated.h"
#include "contacts/vcardsplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvani {

namespace {

std::vector<VCardText> Split(const std::string& text) {
    VCardSplitter splitter(text);
    std::vector<VCardText> cards;
    for (VCardText card; splitter.Next(card);)
        cards.push_back(std::move(card));
    return cards;
}

TEST(VCardSplitter, KeepsOneLineOfEachName) {
    const std::string text = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ρ;Ραλλού;;;\r\n" +
                             Repeated("N:x\r\nFN:y\r\nitem1.N:z\r\nVERSION:4.0\r\n", 200'000) + "END:VCARD\r\n";
    const std::vector<VCardText> cards = Split(text);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].Properties, (std::vector<std::string>{"VERSION:3.0", "N:Ρ;Ραλλού;;;", "FN:y"}));
    EXPECT_TRUE(cards[0].Ended);
}

TEST(VCardSplitter, BoundsTheLengthOfANameLine) {
    for (const std::string& fold : {std::string("\r\n "), std::string("=\r\n")}) {
        const std::string text = "BEGIN:VCARD\r\nFN;ENCODING=QUOTED-PRINTABLE:" + Repeated("=CE=91" + fold, 1'000'000) +
                                 "\r\nN:Μ;Μελίνα;;;\r\nEND:VCARD\r\n";
        const std::vector<VCardText> cards = Split(text);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0].Properties, std::vector<std::string>{"N:Μ;Μελίνα;;;"});
        EXPECT_EQ(cards[0].TooLong, 1u);
        EXPECT_TRUE(cards[0].Ended);
    }
}

}  // namespace

}  // namespace talvani
