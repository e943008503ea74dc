#include "platform/ui/label.h"

#include "platform/ui/handlers.h"
#include "platform/ui/widgetsettings.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace talvani {

namespace {

// A label as screen readers see it: static text named by its current text,
// and, where it takes clicks, a press action that clicks it.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && label_->accessibleName().isEmpty())
            return label_->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        if (label_->OnClick)
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && label_->OnClick)
            label_->Click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TLabel* label_;
};

QAccessibleInterface* LabelAccessibleFor(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<TLabel*>(object))
        return new LabelAccessible(label);
    return nullptr;
}

}  // namespace

TLabel::TLabel(QWidget* owner) : QLabel(owner) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    static const bool factoryInstalled = (QAccessible::installFactory(LabelAccessibleFor), true);
    static_cast<void>(factoryInstalled);
}

void TLabel::Click() {
    RunHandler(OnClick);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    talvani::SetBounds(*this, left, top, width, height);
}

void TLabel::SetFont(const TFont& font) {
    ApplyFont(*this, font, QPalette::WindowText);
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
        Click();
}

}  // namespace talvani
