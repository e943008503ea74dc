#include "tools/search-provider/dateswindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

namespace talvani {

namespace {

const ComingDates Dates{"Φωτεινή", {"Wednesday 6 January", "Friday 26 February · <b>Αγίας Φωτεινής</b>"}};

TEST(DatesWindow, ListsTheDaysAsWritten) {
    DatesWindow window(Dates);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Φωτεινή"));
    const QLabel* list = window.findChild<QLabel*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), QStringLiteral("Wednesday 6 January\nFriday 26 February · <b>Αγίας Φωτεινής</b>"));
    EXPECT_EQ(list->textFormat(), Qt::PlainText);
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
