#include "windows/AboutWindow.h"

#include "kit/Buttons.h"
#include "kit/FixedWindow.h"
#include "kit/Labels.h"
#include "kit/ProgramIcon.h"
#include "kit/Taskbar.h"

#include <QFrame>
#include <QPushButton>

namespace {

const QString kDescription = QStringLiteral(
    "Sabian Symbols are 360 symbolic images and messages corresponding to the 360 degrees of "
    "the zodiac. This is a self explanatory software that finds a Sabian symbol for a given "
    "name or problem which guides you to find solutions to your problems.");
const QString kBrandingOffer = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. "
    "Get this software fully branded for your website.");

LabelLook LinkLook()
{
    return {ProgramFont(8.25, Bold | Underlined), Colours::White, Qt::AlignLeft | Qt::AlignTop,
            false, LabelSize::FitsText};
}

} // namespace

AboutWindow* AboutWindow::Open(QWidget* owner)
{
    auto* about = new AboutWindow(owner);
    about->setAttribute(Qt::WA_DeleteOnClose);
    CentreOnScreen(about);
    // Not exec(): a loop of its own would hold up whatever the program does meanwhile, the end
    // of the "Please Wait" pause or the end of the program among them.
    about->open();
    return about;
}

AboutWindow::AboutWindow(QWidget* owner) : QDialog(owner)
{
    SetUpFixedWindow(this, "frmAbout", 6015, 4095, Colours::Black,
                     Qt::Dialog | kTitleAndCloseButton);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    icon->move(Twips{150, 150, 0, 0}.pixels().topLeft());
    icon->adjustSize();
    icon->setAccessibleName(QStringLiteral("Zodara icon"));

    AddLabel(this, "Label2", {780, 285, 4170, 240}, kWindowCaption,
             {ProgramFont(9.75, Bold), Colours::White, Qt::AlignLeft | Qt::AlignTop, false,
              LabelSize::FitsText});
    AddLabel(this, "Label1", {120, 840, 5835, 975}, kDescription,
             {ProgramFont(8.25), Colours::Silver, Qt::AlignLeft | Qt::AlignTop, true});
    AddLink(this, "lblHomePage", {1320, 2040, 4650, 195},
            QStringLiteral("Click here to visit Veilmoor"), LinkLook(), PageKey::HomePage);
    AddLabel(this, "Label3", {120, 2520, 5685, 675}, kBrandingOffer,
             {ProgramFont(8.25, Bold), Colours::Silver, Qt::AlignLeft | Qt::AlignTop, true});
    AddLink(this, "lblCoBrand", {3360, 3240, 2610, 195},
            QStringLiteral("Click here for more details"), LinkLook(), PageKey::FullyBranded);

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line2"));
    rule->setGeometry(QRect(QPoint(0, Twips::ToPixels(3480)), QSize(Twips::ToPixels(6150), 1)));
    SetColours(rule, {{QPalette::Window, Colours::White}});
    rule->setAutoFillBackground(true);

    QPushButton* okButton = AddButton(this, "cmdOK", {4680, 3615, 1260, 345}, QStringLiteral("&OK"),
                                      {ProgramFont(8.25, Bold), Colours::Silver});
    // Default and cancel button at once: Enter and Esc both close the window. It is drawn as the
    // dialog's default button too, the mark a desktop gives the button that Enter presses.
    MakeDefaultAndCancelButton(okButton);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    okButton->setFocus();
    KeepOutOfTaskbar(this);
}
