#include "windows/ExitScreen.h"

#include "kit/AccessibleRole.h"
#include "kit/ApplicationStyle.h"
#include "kit/Buttons.h"
#include "kit/EtchedFrame.h"
#include "kit/FixedWindow.h"
#include "kit/Labels.h"
#include "kit/MessageBoxes.h"
#include "kit/ProgramIcon.h"
#include "kit/WholeLineText.h"
#include "web/WebPages.h"
#include "windows/MultiLineTextBox.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <limits>

namespace {

const QString kVisitCaption = QStringLiteral("Click Here To Visit Veilmoor Now");
const QString kFamilyText =
    QStringLiteral(
        "If you have enjoyed this software you will surely be interested in our other Quellora. "
        "From a single software, we have now grown to become the world\u2019s largest resource of "
        "quellora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all "
        "fields thus giving our users a wide choice depending on their interests.")
    // The run of spaces wraps the second paragraph onto a line of its own.
    + QString(61, QLatin1Char(' '))
    + QStringLiteral(
        "All the programs in the Quellora suite are simple and easy to use. They are not only "
        "fun to use but also very informative. Try them out today and share your experience "
        "with your friends and family. ");

using TellAFriend::Box;

constexpr Box kReferralBoxes[] = {Box::Name, Box::Email, Box::Message, Box::FriendName,
                                  Box::FriendEmail};

} // namespace

const QStringList& ExitScreen::SupportTexts()
{
    static const QStringList texts = {
        QStringLiteral("Quellora, such as this can be created and maintained only with your "
                       "support. The best way to support Veilmoor is to visit Veilmoor regularly "
                       "and take part in the discussions and other activities on the board."),
        QStringLiteral("Visit Veilmoor regularly. Support Veilmoor by taking part in the "
                       "discussions and other activities. These softwares cannot be supported "
                       "and maintained, without you regularly visiting Veilmoor"),
        QStringLiteral("Veilmoor is a FREE online discussion forum for all things mystic. To help "
                       "Veilmoor develop and maintain this software visit Veilmoor regularly."),
        QStringLiteral("Veilmoor needs your help. All you need to do is visit Veilmoor regularly "
                       "and take part in the various discussions and activites to help us "
                       "maintain and develop more Quellora."),
    };
    return texts;
}

ExitScreen::ExitScreen(const RandomSource& random)
{
    // Above every ordinary window, browsers opened from its own links included. Set before
    // the window is first shown (changing flags later would hide it), and without activating
    // it: the show that follows activates it.
    SetUpFixedWindow(this, "frmExitScreen", 11115, 4725, Colours::White,
                     kFixedWindowFlags | Qt::WindowStaysOnTopHint);
    SetColours(this, {{QPalette::WindowText, Colours::Black}});
    setAttribute(Qt::WA_DeleteOnClose);
    // A plain widget would be announced as a filler, without its title.
    ExposeAs(this, QAccessible::Window);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picExitScreenIcon"));
    icon->setGeometry(Twips{360, 120, 540, 540}.pixels());
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    icon->setAccessibleName(QStringLiteral("Zodara icon"));
    QLabel* title = AddLabel(this, "lblExitScreenCaption", {1080, 240, 0, 0}, {},
                             {ProgramFont(18, Plain, FontFace::MsSansSerif), Colours::Black});
    QLabel* appealLabel =
        AddLabel(this, "Label2", {120, 840, 6975, 1095}, {},
                 {ProgramFont(9.75, Bold), Colours::Black, Qt::AlignLeft | Qt::AlignTop, true});

    visitCommunitySiteButton_ =
        AddButton(this, "Check1", {30, 2040, 7185, 555}, kVisitCaption, {ProgramFont(14.25)});
    // Its blue text comes with a light face of its own: on the face of a dark desktop's buttons
    // it could not be read.
    SetColours(visitCommunitySiteButton_,
               {{QPalette::Button, Colours::LightFace}, {QPalette::ButtonText, Colours::LinkBlue}});
    // A tick box that unticks itself at once and opens the page is a push button: built as
    // one, it is also announced as one rather than as a box left unticked.
    ShowAsLink(visitCommunitySiteButton_);
    connect(visitCommunitySiteButton_, &QPushButton::clicked, this,
            [] { OpenWebPage(PageKey::HomePage); });

    QPushButton* exitButton =
        AddButton(this, "cmdClose", {6000, 2760, 1245, 375}, QStringLiteral("E&xit"),
                  DesktopButton(ProgramFont(8.25, Plain, FontFace::MsSansSerif)));
    connect(exitButton, &QPushButton::clicked, this, &ExitScreen::endRequested);

    BuildReferralBox();

    QGroupBox* otherProgramsFrame =
        AddFrame(this, "Frame6", {7320, 120, 3735, 4575}, Colours::DarkBlue,
                 QStringLiteral("Download Quellora"), ProgramFont(9.75, Bold));
    AddLabel(otherProgramsFrame, "Label3", {120, 360, 3495, 3855}, kFamilyText,
             {ProgramFont(9), Colours::White, Qt::AlignLeft | Qt::AlignTop, true});
    AddLink(otherProgramsFrame, "lblGoToHome", {75, 4250, 3585, 210},
            QStringLiteral("Click Here To Visit Quellora"),
            {ProgramFont(9, Bold | Underlined), Colours::Yellow, Qt::AlignLeft | Qt::AlignTop,
             false, LabelSize::FitsText},
            PageKey::Quellora);

    // The icon is a picture, not a control: Tab goes from the visit button to the form.
    setTabOrder(exitButton, visitCommunitySiteButton_);
    setTabOrder(visitCommunitySiteButton_, nameBox_);

    title->setText(kWindowCaption);
    title->adjustSize();
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    appealLabel->setText(
        SupportTexts().at(DrawIndex(random(), static_cast<int>(SupportTexts().size()))));
    // Read out with Exit, which has the focus when the screen comes up: the appeal is what the
    // screen is for, and a screen reader passes over the labels of a window that opens.
    exitButton->setAccessibleDescription(appealLabel->text());
    exitButton->setFocus();
}

void ExitScreen::BuildReferralBox()
{
    QGroupBox* referralFrame = AddFrame(this, "Frame2", {120, 3240, 7065, 1455}, Colours::DarkBlue,
                                        QStringLiteral("Refer A Friend"), ProgramFont(9.75, Bold));
    // What the four lines and the message box share: their font, their name, and the event
    // filter that keeps the form's placeholder and typing rules.
    const QFont boxFont = ProgramFont(8.25, Plain, FontFace::MsSansSerif);
    auto setUpBox = [&](QWidget* box, const char* name, Twips place, Box which) {
        box->setObjectName(QLatin1String(name));
        box->setGeometry(place.pixels());
        box->setFont(boxFont);
        box->setAccessibleName(TellAFriend::Placeholder(which));
        box->installEventFilter(this);
    };
    auto addLine = [&](const char* name, Twips place, Box which) {
        auto* box = new QLineEdit(referralFrame);
        ExposeWholeLine(box);
        box->setText(TellAFriend::InitialText(which));
        // Whatever is typed or pasted stays whole; the submit refuses what is too long.
        box->setMaxLength(std::numeric_limits<int>::max());
        setUpBox(box, name, place, which);
        return box;
    };
    nameBox_ = addLine("txtName", {85, 360, 3375, 285}, Box::Name);
    emailBox_ = addLine("txtEmail", {3600, 360, 3375, 285}, Box::Email);
    friendNameBox_ = addLine("txtFriendName", {85, 720, 3375, 285}, Box::FriendName);
    friendEmailBox_ = addLine("txtFriendEmail", {3600, 720, 3375, 285}, Box::FriendEmail);

    QPushButton* submitButton =
        AddButton(referralFrame, "cmdSubmit", {1920, 1080, 3375, 285},
                  QStringLiteral("Refer A Friend &Now"), DesktopButton(ProgramFont(8.25, Bold)));
    connect(submitButton, &QPushButton::clicked, this, &ExitScreen::SubmitReferral);
    // Alt+N presses the button without taking the focus from the box being typed in. A click
    // takes it first, so that box gets its placeholder back before the checks run; the keys do
    // the same as the click.
    connect(submitButton, &QPushButton::pressed, submitButton,
            [submitButton] { submitButton->setFocus(Qt::ShortcutFocusReason); });

    // Lies below the frame's edge and is never seen, so it takes neither the focus nor typing:
    // what it holds from the start, its line break included, is the message that is sent.
    messageBox_ = new MultiLineTextBox(referralFrame);
    messageBox_->setText(TellAFriend::InitialText(Box::Message));
    messageBox_->setFocusPolicy(Qt::NoFocus);
    messageBox_->setReadOnly(true);
    messageBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ShowLightScrollBars(messageBox_);
    setUpBox(messageBox_, "txtMessage", {4800, 3600, 1815, 495}, Box::Message);

    // As the form reads: row by row, left to right, then the button below.
    setTabOrder(nameBox_, emailBox_);
    setTabOrder(emailBox_, friendNameBox_);
    setTabOrder(friendNameBox_, friendEmailBox_);
    setTabOrder(friendEmailBox_, submitButton);
}

QWidget* ExitScreen::Widget(Box box) const
{
    switch (box) {
    case Box::Name:
        return nameBox_;
    case Box::Email:
        return emailBox_;
    case Box::Message:
        return messageBox_;
    case Box::FriendName:
        return friendNameBox_;
    case Box::FriendEmail:
        return friendEmailBox_;
    }
    Q_UNREACHABLE();
}

std::optional<Box> ExitScreen::ReferralBoxOf(const QObject* object) const
{
    for (const Box box : kReferralBoxes) {
        if (Widget(box) == object) {
            return box;
        }
    }
    return std::nullopt;
}

QString ExitScreen::TextOf(Box box) const
{
    if (box == Box::Message) {
        return messageBox_->text();
    }
    return static_cast<QLineEdit*>(Widget(box))->text();
}

void ExitScreen::ChangeTextOf(Box box, const QString& text)
{
    if (text == TextOf(box)) {
        return;
    }
    if (box == Box::Message) {
        messageBox_->setText(text);
    } else {
        static_cast<QLineEdit*>(Widget(box))->setText(text);
    }
}

bool ExitScreen::eventFilter(QObject* watched, QEvent* event)
{
    const std::optional<Box> box = ReferralBoxOf(watched);
    if (!box) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        // The placeholder goes once Qt has told assistive technology of the new focus: a box
        // whose text changes before that is taken by a screen reader as focused already, and
        // its name is never said. A key that comes first clears it at once. Also when the
        // window comes back to the box after a message: the focus may have been sent there
        // while the message still stood.
        placeholderToClear_ = static_cast<QWidget*>(watched);
        QTimer::singleShot(0, this, &ExitScreen::ClearPlaceholder);
        break;
    case QEvent::FocusOut:
        // Only moves of the focus within the window count, not a message box coming up.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
            ChangeTextOf(*box, TellAFriend::TextOnLeaving(*box, TextOf(*box)));
        }
        break;
    case QEvent::KeyPress:
        ClearPlaceholder();
        if (const std::optional<TellAFriend::Refusal> refusal =
                TellAFriend::RefuseTyped(*box, static_cast<QKeyEvent*>(event)->text())) {
            MessageBoxes::Error(this, refusal->message);
            Widget(refusal->box)->setFocus();
            return true; // the key is discarded
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ExitScreen::ClearPlaceholder()
{
    const std::optional<Box> box = ReferralBoxOf(placeholderToClear_);
    placeholderToClear_.clear();
    if (box && Widget(*box)->hasFocus()) {
        ChangeTextOf(*box, TellAFriend::TextOnEntering(*box, TextOf(*box)));
    }
}

void ExitScreen::SubmitReferral()
{
    const std::optional<TellAFriend::Refusal> refusal =
        TellAFriend::SubmitForm({TextOf(Box::Name), TextOf(Box::Email), TextOf(Box::Message),
                                 TextOf(Box::FriendName), TextOf(Box::FriendEmail)});
    if (refusal) {
        MessageBoxes::Error(this, refusal->message);
        // The user carries on where the fault is.
        Widget(refusal->box)->setFocus(Qt::OtherFocusReason);
    }
}

void ExitScreen::closeEvent(QCloseEvent* event)
{
    emit endRequested();
    event->accept();
}
