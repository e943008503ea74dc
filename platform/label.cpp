#include "label.h"

#include "handlers.h"

#include <QMouseEvent>
#include <QPalette>

TLabel::TLabel(QWidget* owner) : QLabel(owner) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

void TLabel::SetFont(const TFont& font) {
    setFont(font.ToQFont());
    QPalette p = palette();
    p.setColor(QPalette::WindowText, font.Color);
    setPalette(p);
    if (autoSize_)
        adjustSize();
}

void TLabel::SetTransparent(bool on) {
    setAutoFillBackground(!on);
}

void TLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    if (on)
        adjustSize();
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// A click is a press and a release of the left button over the label.
void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        RunHandler(OnClick);
}
