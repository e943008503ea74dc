#include "platform/ui/fonts.h"

namespace talvani {

namespace {

QString StandIn(const QString& family) {
    if (family == QLatin1String("Georgia"))
        return QStringLiteral("DejaVu Serif");
    return QStringLiteral("DejaVu Sans");
}

}  // namespace

QFont TFont::ToQFont() const {
    QFont font;
    font.setFamilies({Name, StandIn(Name)});
    // Qt's pixels are device-independent: high-DPI scaling applies on top.
    font.setPixelSize(Height);
    font.setBold(Bold);
    font.setUnderline(Underline);
    return font;
}

}  // namespace talvani
