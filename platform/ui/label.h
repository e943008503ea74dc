#pragma once

#include "platform/ui/fonts.h"

#include <QLabel>
#include <functional>

namespace talvani {

// A label showing plain text from its top left corner. Screen readers take
// its current text as its name, and can press it where it takes clicks.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void SetBounds(int left, int top, int width, int height);
    void SetFont(const TFont& font);
    // Shows the owner's background through the label.
    void SetTransparent(bool on);
    // Resizes to fit its text whenever the text changes.
    void SetAutoSize(bool on);

    std::function<void()> OnClick;
    // Runs OnClick, as a click with the mouse or a screen reader's press does.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool autoSize_ = false;
    bool pressed_ = false;
};

}  // namespace talvani
