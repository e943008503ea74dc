#pragma once

#include "platform/ui/fonts.h"

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace talvani {

// A form with a fixed-size frame: title bar with caption and close box, no
// minimise or maximise box, no resizing. It opens without taking the
// keyboard focus and stays above other windows.
class TForm : public QWidget {
public:
    TForm();

    void SetCaption(const QString& caption);
    void SetClientSize(int width, int height);
    // The outer left and top edge, frame included.
    void SetPosition(int left, int top);
    void SetColor(const QColor& color);
    void SetFont(const TFont& font);

    // Whole-window opacity, 0..255, shown at once.
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool on);
    uint8_t AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(uint8_t value);

    std::function<void()> OnCreate;
    // Runs when the form is closed through its close box.
    std::function<void()> OnClose;
    // Runs the creation handler; an error in it goes to the error report.
    void DoCreate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyOpacity();

    bool alphaBlend_ = false;
    uint8_t alphaBlendValue_ = 255;
};

}  // namespace talvani
