#include "form.h"

#include "application.h"
#include "handlers.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>

TForm::TForm() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TForm::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void TForm::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TForm::SetPosition(int left, int top) {
    move(left, top);
}

void TForm::SetColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& font) {
    setFont(font.ToQFont());
    if (font.Color.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, font.Color);
        setPalette(p);
    }
}

void TForm::SetAlphaBlend(bool on) {
    alphaBlend_ = on;
    ApplyOpacity();
}

void TForm::SetAlphaBlendValue(uint8_t value) {
    alphaBlendValue_ = value;
    ApplyOpacity();
}

void TForm::ApplyOpacity() {
    setWindowOpacity(alphaBlend_ ? alphaBlendValue_ / 255.0 : 1.0);
    // Make the change reach the screen now, even while the thread is busy.
    if (isVisible())
        QGuiApplication::sync();
}

void TForm::DoCreate() {
    RunHandler(OnCreate);
}

void TForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (Application)
        Application->Terminate();
}
