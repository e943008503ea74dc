#include "platform/ui/form.h"

#include "platform/ui/displayplatform.h"
#include "platform/ui/handlers.h"
#include "platform/ui/widgetsettings.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace talvani {

namespace {

// Screen readers present the form as a notification: they speak it when it
// appears, though it takes no focus.
QAccessibleInterface* FormAccessible(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Notification);
    return nullptr;
}

// Sends what the window system has been asked so far and waits until the
// X server has done it, without handling a single event meanwhile.
void FlushToScreen() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

// A top-level window of its own (a dialog would be marked transient and
// left out of taskbars), kept above the others for its short life, that
// leaves the keyboard focus where the user has it.
TForm::TForm() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    SetPaletteColor(*this, QPalette::Window, color);
    setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& font) {
    ApplyFont(*this, font, QPalette::WindowText);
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
    if (!HasWindowOpacity(QGuiApplication::platformName().toStdString()))
        return;
    setWindowOpacity(alphaBlend_ ? alphaBlendValue_ / 255.0 : 1.0);
    // The change reaches the screen now, even while the thread is busy. A
    // hidden window, as while the layout is built, has nothing to show yet.
    if (isVisible())
        FlushToScreen();
}

void TForm::DoCreate() {
    RunHandler(OnCreate);
}

void TForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (OnClose)
        OnClose();
}

}  // namespace talvani
