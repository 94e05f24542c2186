#include "windows/MainWindow.h"

#include "engine/LetterNumerology.h"
#include "engine/Reading.h"
#include "kit/AccessibleRole.h"
#include "kit/Banners.h"
#include "kit/Buttons.h"
#include "kit/EtchedFrame.h"
#include "kit/FixedWindow.h"
#include "kit/HelpMenus.h"
#include "kit/MessageBoxes.h"
#include "windows/AboutWindow.h"
#include "windows/NameBox.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

const QString kWelcome = QStringLiteral("Welcome to the Zodara !");
const QString kIntroduction = QStringLiteral(
    "Sabian Symbols are 360 symbolic images and messages corresponding to the 360 degrees of "
    "the zodiac. Get your Zodara Reading now!");
const QString kPrompt = QStringLiteral("Enter Your Problem Or Name Here");
const QString kPleaseWait = QStringLiteral("Please Wait");
const QString kRequestCaption = QStringLiteral("Find My &Zodara Reading");
const QString kEmptyText = QStringLiteral("Please Enter Your Problem or Name !");
const QString kNoCapitals =
    QStringLiteral("Please Enter Your Problem or Name in Capital Letters !");
// The update item has U as its access key here (C in the reading window).
const HelpMenuDifferences kHelpMenu{"Check for Software &Update", "mnuHelp1", "mnuHelp2"};

// One of the four red dots of the "Please Wait" notice.
class FilledCircle final : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Colours::Red);
        painter.setBrush(Colours::Red);
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

} // namespace

MainWindow::MainWindow(RandomSource random, std::chrono::milliseconds pleaseWaitPause)
    : random_(std::move(random))
{
    QWidget* client = SetUpFixedWindow(this, "frmMain", 6570, 4635, Colours::Black);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ProgramFont(8.25));

    QGroupBox* header = AddFrame(client, "Frame2", {20, 0, 6540, 615}, Colours::Black);
    ClickableLabel* headerBanner = AddHeaderBanner(header, {0, 120, 6600, 465});

    QGroupBox* content = AddFrame(client, "Frame1", {20, 600, 6540, 3255}, Colours::Black);
    AddLabel(content, "Label5", {878, 240, 4815, 195}, kWelcome,
             {ProgramFont(8.25, Bold), Colours::PaleCyan, Qt::AlignLeft | Qt::AlignTop, false,
              LabelSize::FitsText});
    ClickableLabel* introduction = AddLabel(
        content, "Label2", {120, 480, 6375, 615}, kIntroduction,
        {ProgramFont(8.25, Bold), Colours::PaleYellow, Qt::AlignHCenter | Qt::AlignTop, true});
    OpensFullyBrandedPage(introduction);
    QLabel* prompt = AddLabel(content, "Label1", {1815, 1200, 3330, 195}, kPrompt,
                              {ProgramFont(8.25, Bold | Underlined), Colours::White,
                               Qt::AlignLeft | Qt::AlignTop, false, LabelSize::FitsText});

    nameBox_ = new NameBox(content);
    nameBox_->setObjectName(QStringLiteral("txtName"));
    nameBox_->setGeometry(Twips{473, 1440, 5625, 585}.pixels());
    nameBox_->setFont(ProgramFont(8.25));
    SetColours(nameBox_, {{QPalette::Base, Colours::LightGrey}, {QPalette::Text, Colours::Black}});
    prompt->setBuddy(nameBox_);
    nameBox_->setAccessibleName(kPrompt);

    pleaseWaitNotice_ = new QFrame(content);
    pleaseWaitNotice_->setObjectName(QStringLiteral("picMessage"));
    pleaseWaitNotice_->setGeometry(Twips{1800, 2040, 3015, 495}.pixels());
    pleaseWaitNotice_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pleaseWaitNotice_->setAutoFillBackground(true);
    // A screen reader speaks a notice as it appears; otherwise the pause would pass in silence.
    ExposeAs(pleaseWaitNotice_, QAccessible::Notification);
    pleaseWaitNotice_->setAccessibleName(kPleaseWait);
    AddLabel(pleaseWaitNotice_, "pi", {120, 120, 1545, 270}, kPleaseWait,
             {ProgramFont(12, Bold), Colours::Red, Qt::AlignLeft | Qt::AlignTop, false,
              LabelSize::FitsText});
    int circleLeft = 1800;
    for (const char* name : {"shp1", "shp2", "shp3", "shp4"}) {
        auto* circle = new FilledCircle(pleaseWaitNotice_);
        circle->setObjectName(QLatin1String(name));
        circle->setGeometry(Twips{circleLeft, 240, 135, 135}.pixels());
        circleLeft += 320;
    }
    pleaseWaitNotice_->hide();

    requestButton_ = AddButton(content, "cmdNext", {525, 2640, 5625, 495}, kRequestCaption,
                               {ProgramFont(8.25, Bold), Colours::Silver});
    connect(requestButton_, &QPushButton::clicked, this, &MainWindow::RequestReading);

    // A timer rather than a waiting loop: the windows keep painting and taking input, the CPU
    // stays idle, and the reading is dropped with the window. A precise timer: a coarse one
    // (Qt's default for long intervals) may fire up to 5% early.
    pleaseWait_ = new QTimer(this);
    pleaseWait_->setObjectName(QStringLiteral("pleaseWaitPause"));
    pleaseWait_->setSingleShot(true);
    pleaseWait_->setTimerType(Qt::PreciseTimer);
    pleaseWait_->setInterval(pleaseWaitPause);
    connect(pleaseWait_, &QTimer::timeout, this, &MainWindow::EndPause);

    QGroupBox* footer = AddFrame(client, "Frame5", {20, 3840, 6540, 780}, Colours::Black);
    const FooterBanners footerBanners =
        AddFooterBanners(footer, {173, 120, 6225, 615}, Qt::AlignHCenter);
    ChooseFrontFooterBanner(footerBanners, random_);

    // A screen reader speaks a window's description as the window opens, and passes over its
    // labels: the welcome and the introduction are heard before the text box.
    setAccessibleDescription(kWelcome + QLatin1Char(' ') + kIntroduction);
    BuildMenus();
    // The text box comes first in the tab order and has the focus when the window opens; the
    // links follow the button, top to bottom.
    setTabOrder(nameBox_, requestButton_);
    setTabOrder(requestButton_, headerBanner);
    setTabOrder(headerBanner, footerBanners.fullBrand);
    setTabOrder(footerBanners.fullBrand, footerBanners.coBrand);
    nameBox_->setFocus();
}

void MainWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(kRequestCaption, this, &MainWindow::RequestReading)
        ->setObjectName(QStringLiteral("mnuNext"));
    file->addAction(QStringLiteral("E&xit"), this, &QWidget::close)
        ->setObjectName(QStringLiteral("mnuExit"));
    AddHelpAndDonateMenus(menuBar(), kHelpMenu, [this] { OpenAbout(); });
}

void MainWindow::OpenAbout()
{
    about_ = AboutWindow::Open(this);
}

void MainWindow::RequestReading()
{
    // One reading at a time: a request while "Please Wait" shows is ignored.
    if (pleaseWait_->isActive() || !CheckInput()) {
        return;
    }
    const QString text = nameBox_->text();
    const std::int16_t readingNumber = ComputeReadingNumber(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
    if (!CheckCapitals(readingNumber)) {
        return;
    }
    readingNumber_ = readingNumber;
    // The focus goes to the text box before the button goes: Qt would hand it on to the next
    // control, a link, which a second Enter or Space during the pause would open.
    nameBox_->setFocus();
    requestButton_->hide();
    pleaseWaitNotice_->show();
    pleaseWait_->start();
}

bool MainWindow::CheckInput()
{
    if (!nameBox_->text().isEmpty()) {
        return true;
    }
    MessageBoxes::Information(this, kEmptyText);
    nameBox_->setFocus();
    return false;
}

bool MainWindow::CheckCapitals(std::int16_t readingNumber)
{
    // A text without any capital A to Z has no degree of the zodiac to show.
    if (readingNumber != 0) {
        return true;
    }
    MessageBoxes::Information(this, kNoCapitals);
    nameBox_->setFocus();
    return false;
}

void MainWindow::EndPause()
{
    const Reading reading = MakeReading(readingNumber_, random_);
    // The modal about window stays over this window until the user closes it; the reading
    // waits for that rather than come up behind it. One just closed may not be deleted yet.
    if (about_ && about_->isVisible()) {
        connect(about_, &QDialog::finished, this, [this, reading] { emit readingReady(reading); });
        return;
    }
    emit readingReady(reading);
}

void MainWindow::ReturnFromReading()
{
    requestButton_->show();
    pleaseWaitNotice_->hide();
    show();
    raise();
    activateWindow();
    nameBox_->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing never refuses. A reading still pausing, or waiting for the about window, is
    // dropped along with the window, and the about window goes with it too.
    pleaseWait_->stop();
    if (about_) {
        about_->disconnect(this);
        about_->close();
    }
    emit unloading();
    event->accept();
}
