#include "formats/noticewidth.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

// Widths measured in the notice's list face at its size (DejaVu Sans Bold,
// 24 pixels): the estimate must never fall short of them.
TEST(NoticeTextWidth, NeverLessThanTheFaceDraws) {
    struct Case {
        const char* Name;
        const char* Text;
        int Drawn;
    };
    const Case cases[] = {
        {"small Greek letters", "αβγδεζηθικλμνξοπρστυφχψω", 394},
        {"Greek capitals", "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", 438},
        {"accented capitals", "ΆΈΉΊΌΎΏ", 143},
        {"Latin capitals", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 471},
        {"small Latin letters", "abcdefghijklmnopqrstuvwxyz", 397},
        {"digits", "0123456789", 167},
        {"contacts", "★ Λευτέρης Π., Λευτέρης Ζ., Ελευθερία Ν. +2", 604},
        {"a broken file", "movable.dat: δεν διαβάζεται", 386},
        {"a day's names", "Βασίλειος, Βασίλης, Βασιλική", 397},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_GE(NoticeTextWidth(c.Text), c.Drawn);
        // Yet not so far above that a line holds much less than it could.
        EXPECT_LE(NoticeTextWidth(c.Text), c.Drawn * 6 / 5);
    }
}

TEST(NoticeTextPrefix, WholeCharactersWithTheirMarks) {
    EXPECT_EQ(NoticeTextPrefix("αβγ", 34), "αβ");
    EXPECT_EQ(NoticeTextPrefix("αβγ", 33), "α");
    EXPECT_EQ(NoticeTextPrefix("αβγ", 1000), "αβγ");
    // ά as α and a combining acute.
    EXPECT_EQ(NoticeTextPrefix("α\xCC\x81β", 17), "α\xCC\x81");
    // Bytes that are no UTF-8 count, and are never split.
    EXPECT_EQ(NoticeTextPrefix("\xCE", 0), "");
    EXPECT_EQ(NoticeTextPrefix("a\xFF" "b", 1000), "a\xFF" "b");
}

}  // namespace

}  // namespace talvani
