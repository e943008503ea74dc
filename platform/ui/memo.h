#pragma once

#include "platform/ui/fonts.h"

#include <QStringList>
#include <QTextEdit>

class QWidget;

namespace talvani {

// A memo: ordered lines of plain text, shown centred and word-wrapped,
// read-only yet taking the caret on a click, without scroll bars or border.
// It shows whole lines only, scrolled a line at a time, and a mark under
// them while more lines follow.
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

    // Whether lines follow below those in view.
    bool MoreFollows() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceBevel();
    void FitWholeLines();
    void Scrolled(int value);
    void ShowMore();
    qreal LineHeight() const;

    QStringList lines_;
    QWidget* bevel_ = nullptr;
    QWidget* foot_ = nullptr;  // under the whole lines: the list's colour, the mark
    int scrolled_ = 0;
};

}  // namespace talvani
