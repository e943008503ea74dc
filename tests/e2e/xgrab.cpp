// Saves the X screen, or one window, or a rectangle of either, to an image file.
//   xgrab FILE [WINDOW [X Y WIDTH HEIGHT]]
// WINDOW is an X window id (decimal or 0x hex); 0 or none is the whole screen.
// The file's suffix picks the format (png, ppm, ...).

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

#include <cstdio>

namespace {

int Usage() {
    std::fputs("usage: xgrab FILE [WINDOW [X Y WIDTH HEIGHT]]\n", stderr);
    return 2;
}

bool ParseNumber(const char* text, qulonglong& value) {
    bool ok = false;
    value = QString::fromLocal8Bit(text).toULongLong(&ok, 0);
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3 && argc != 7)
        return Usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);

    qulonglong window = 0;
    if (argc >= 3 && !ParseNumber(argv[2], window))
        return Usage();
    int rect[4] = {0, 0, -1, -1};
    for (int i = 0; argc == 7 && i < 4; ++i) {
        qulonglong n = 0;
        if (!ParseNumber(argv[3 + i], n) || n > 100000)
            return Usage();
        rect[i] = static_cast<int>(n);
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fputs("xgrab: no screen\n", stderr);
        return 1;
    }
    const QPixmap shot =
        screen->grabWindow(static_cast<WId>(window), rect[0], rect[1], rect[2], rect[3]);
    if (shot.isNull()) {
        std::fputs("xgrab: nothing grabbed\n", stderr);
        return 1;
    }
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "xgrab: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
