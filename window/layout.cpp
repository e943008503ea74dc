#include "window/talvani.h"

#include <QColor>

namespace talvani {

namespace {

const QString Verdana = QStringLiteral("Verdana");
const QString Georgia = QStringLiteral("Georgia");

}  // namespace

// The window as designed, at 96 pixels per inch.
void TForm1::CreateComponents() {
    SetCaption(QStringLiteral("Talvani, εορτολόγιο – ομάδα Talvani"));
    SetClientSize(392, 313);
    SetPosition(465, 111);
    SetColor(QColor(53, 38, 83));
    SetFont({Verdana, 11, false, false, QColor()});
    SetAlphaBlend(true);
    SetAlphaBlendValue(240);

    Label1 = new TLabel(this);
    Label1->SetBounds(56, 8, 277, 13);
    Label1->SetTransparent(true);
    Label1->SetAutoSize(true);
    Label1->SetFont({Verdana, 11, true, true, QColor(240, 255, 193)});
    Label1->SetCaption(QStringLiteral("Talvani 2026 · η ομάδα του Talvani"));
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->OnClick = [this] { Label1Click(); };

    lDateSimera = new TLabel(this);
    lDateSimera->SetBounds(64, 28, 281, 25);
    lDateSimera->SetTransparent(true);
    lDateSimera->SetFont({Georgia, 21, false, false, QColor(253, 255, 232)});
    lDateSimera->SetCaption(QStringLiteral("ειδοποιήσεις για σήμερα:"));

    lDateAurio = new TLabel(this);
    lDateAurio->SetBounds(64, 172, 281, 25);
    lDateAurio->SetTransparent(true);
    lDateAurio->SetFont({Georgia, 21, false, false, QColor(215, 255, 242)});
    lDateAurio->SetCaption(QStringLiteral("ειδοποιήσεις για αύριο:"));

    Label2 = new TLabel(this);
    Label2->SetBounds(8, 37, 49, 17);
    Label2->SetTransparent(true);
    Label2->SetFont({Verdana, 11, true, false, QColor(255, 255, 255)});
    Label2->SetCaption(QStringLiteral("Σήμερα,"));

    Label3 = new TLabel(this);
    Label3->SetBounds(16, 181, 49, 17);
    Label3->SetTransparent(true);
    Label3->SetFont({Verdana, 11, true, false, QColor(234, 241, 244)});
    Label3->SetCaption(QStringLiteral("Αύριο,"));

    talvani = new TMemo(this);
    talvani->SetBounds(0, 56, 393, 105);
    talvani->SetColor(QColor(68, 53, 87));
    talvani->SetFont({Verdana, 24, true, false, QColor(169, 255, 40)});
    talvani->SetBottomBevel(true);
    talvani->setAccessibleName(QStringLiteral("Σήμερα"));

    talvaniAurio = new TMemo(this);
    talvaniAurio->SetBounds(0, 200, 393, 105);
    talvaniAurio->SetColor(QColor(49, 49, 91));
    talvaniAurio->SetFont({Verdana, 24, true, false, QColor(169, 255, 40)});
    talvaniAurio->setAccessibleName(QStringLiteral("Αύριο"));

    timer = new TTimer(this);
    timer->SetInterval(3000);
    timer->OnTimer = [this] { timerTimer(); };

    OnCreate = [this] { FormCreate(); };
}

}  // namespace talvani
