#include "tools/search-provider/dateswindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

namespace talvani {

namespace {

const ComingDates Dates{"Φωτεινή", "", {"Wednesday 6 January", "Friday 26 February · <b>Αγίας Φωτεινής</b>"}};

TEST(DatesWindow, ListsTheDaysAsWritten) {
    DatesWindow window(Dates);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Φωτεινή"));
    const QLabel* list = window.findChild<QLabel*>(QStringLiteral("days"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), QStringLiteral("Wednesday 6 January\nFriday 26 February · <b>Αγίας Φωτεινής</b>"));
    EXPECT_EQ(list->textFormat(), Qt::PlainText);
}

// A contact: the short title, the whole name above the days, and room for
// the title where the days are shorter than it.
TEST(DatesWindow, TitleShownWholeAndTheWholeNameInside) {
    const ComingDates contact{"Παναγιώτα-Κωνσταντίνα", "Νίνα <i>Λ.</i>", {"Τρίτη 15 Μαΐου"}};
    DatesWindow window(contact);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Παναγιώτα-Κωνσταντίνα"));
    const QLabel* heading = window.findChild<QLabel*>(QStringLiteral("heading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Νίνα <i>Λ.</i>"));
    EXPECT_EQ(heading->textFormat(), Qt::PlainText);
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    EXPECT_GE(window.width(), metrics.horizontalAdvance(window.windowTitle()) + 4 * metrics.height());
    EXPECT_EQ(DatesWindow(Dates).findChild<QLabel*>(QStringLiteral("heading")), nullptr);
}

TEST(DatesWindow, EscCloses) {
    DatesWindow window(Dates);
    window.show();
    ASSERT_TRUE(window.isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &esc);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

}  // namespace

}  // namespace talvani
