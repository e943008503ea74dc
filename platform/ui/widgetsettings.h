#pragma once

#include "platform/ui/fonts.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace talvani {

// Settings that the form and its components share.

// Place and size within the owner, in pixels at 96 dpi.
void SetBounds(QWidget& widget, int left, int top, int width, int height);
// One colour of the widget's palette.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);
// The font; its colour, where it has one, goes to the palette as textRole.
void ApplyFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole);

}  // namespace talvani
