#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace talvani {

// A font as the window's design gives it: a family, a character height in
// pixels at 96 dpi, a style and a colour. Where the family is missing a
// stand-in with full Greek coverage is used.
struct TFont {
    QString Name;
    int Height = 11;
    bool Bold = false;
    bool Underline = false;
    QColor Color;

    QFont ToQFont() const;
};

}  // namespace talvani
