#include "platform/ui/widgetsettings.h"

namespace talvani {

void SetBounds(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(left, top, width, height);
}

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette p = widget.palette();
    p.setColor(role, color);
    widget.setPalette(p);
}

void ApplyFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole) {
    widget.setFont(font.ToQFont());
    if (font.Color.isValid())
        SetPaletteColor(widget, textRole, font.Color);
}

}  // namespace talvani
