#include "form.h"

#include "application.h"
#include "handlers.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>

namespace {

// Screen readers present a form as a dialog window rather than a bare panel.
QAccessibleInterface* FormAccessible(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Dialog);
    return nullptr;
}

}  // namespace

TForm::TForm() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    static const bool factoryInstalled = (QAccessible::installFactory(FormAccessible), true);
    static_cast<void>(factoryInstalled);
}

void TForm::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    // Screen readers name the window by its caption, minimised or not.
    setAccessibleName(caption);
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
    // Qt's Wayland backend has no window opacity and says so at every change.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return;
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
