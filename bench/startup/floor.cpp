// The least Qt Widgets program that shows what the notice shows: a label and
// a text box in a fixed-size window. Its start-up is the toolkit's floor.
#include <QApplication>
#include <QLabel>
#include <QTextEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(392, 313);
    QLabel label(QStringLiteral("Σήμερα,"), &window);
    label.move(8, 37);
    QTextEdit text(&window);
    text.setGeometry(0, 56, 392, 105);
    text.setPlainText(QStringLiteral("Βασίλειος, Βασιλική"));
    window.show();
    return app.exec();
}
