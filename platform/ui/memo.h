#pragma once

#include "platform/ui/fonts.h"

#include <QStringList>
#include <QTextEdit>

class QWidget;

namespace talvani {

// A memo: ordered lines of plain text, shown centred and word-wrapped,
// read-only yet taking the caret on a click, without scroll bars or border.
class TMemo : public QTextEdit {
public:
    explicit TMemo(QWidget* owner);

    void SetBounds(int left, int top, int width, int height);
    void SetColor(const QColor& background);
    void SetFont(const TFont& font);
    // Draws a lowered edge along the bottom only.
    void SetBottomBevel(bool on);

    // The lines; each entry is one line, shown as text, never as markup.
    const QStringList& Lines() const { return lines_; }
    void AddLine(const QString& line);
    void ClearLines();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceBevel();

    QStringList lines_;
    QWidget* bevel_ = nullptr;
};

}  // namespace talvani
