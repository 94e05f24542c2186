#include "windows/ReadingWindow.h"

#include "engine/Reading.h"
#include "kit/AccessibleRole.h"
#include "kit/Banners.h"
#include "kit/Buttons.h"
#include "kit/EtchedFrame.h"
#include "kit/FixedWindow.h"
#include "kit/HelpMenus.h"
#include "windows/AboutWindow.h"
#include "windows/InterpretationBox.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

namespace {

// The update item has C as its access key here (U in the main window).
const HelpMenuDifferences kHelpMenu{"&Check for Software Update", "mnuFileSep1", "mnuFileSep2"};

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A reading picture's resource name, without the ".jpg" or "@2x.jpg" that follows.
QString PictureName(int pictureIndex)
{
    return QStringLiteral(":/pictures/sabian-%1").arg(pictureIndex);
}

LabelLook SilverText(double points, LabelSize size, Qt::Alignment alignment = Qt::AlignLeft)
{
    return {ProgramFont(points, Bold), Colours::Silver, alignment | Qt::AlignTop,
            alignment == Qt::AlignHCenter, size};
}

// The heading as a screen reader should say it: "14 degrees Taurus". The ordinal sign of the
// heading on screen is read out as a letter "o".
QString SpokenHeading(const Reading& reading)
{
    const QString unit = reading.Degree == 1 ? QStringLiteral("degree") : QStringLiteral("degrees");
    return QStringLiteral("%1 %2 %3").arg(reading.Degree).arg(unit, FromUtf8(reading.Sign));
}

// What each reading picture shows, for those who cannot see it.
QString PictureDescription(int pictureIndex)
{
    static const char* const kDescriptions[] = {
        "Picture of a starry night: a crescent moon and a meteor over hills of pines",
        "Picture of a full moon over the sea, its light a path on the waves",
        "Picture of a crystal ball on a gold stand",
        "Picture of the zodiac wheel with the signs and planets",
        "Picture of three lit candles before an arched window",
        "Picture of an eye in a radiant triangle above the clouds",
        "Picture of the tarot card of the Sun",
        "Picture of an orrery: the sun and its planets on their orbits",
    };
    return QLatin1String(kDescriptions[pictureIndex - 1]);
}

LabelLook WhiteHeading()
{
    return {ProgramFont(8.25, Bold), Colours::White, Qt::AlignLeft | Qt::AlignTop, false,
            LabelSize::FitsText};
}

} // namespace

QPixmap ReadingPicture(int pictureIndex, qreal devicePixelRatio)
{
    const QString name = PictureName(pictureIndex);
    if (devicePixelRatio <= 1.0) {
        return QPixmap(name + QStringLiteral(".jpg"));
    }
    // Any other scale is brought down (or up) smoothly from the drawing at twice the size; the
    // painter would only pick the nearest pixels. A QPixmap does not look for "@2x" itself.
    QPixmap picture(name + QStringLiteral("@2x.jpg"));
    const QSize onScreen = (QSizeF(kPictureSize) * devicePixelRatio).toSize();
    if (picture.size() != onScreen) {
        picture = picture.scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

ReadingWindow::ReadingWindow()
{
    QWidget* client = SetUpFixedWindow(this, "frmDisplay", 10200, 6615, Colours::Black);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ProgramFont(8.25));

    QGroupBox* header = AddFrame(client, "Frame2", {0, 0, 10215, 615}, Colours::Black);
    // Drawn as one line across the window.
    KeepOnOneLine(AddHeaderBanner(header, {120, 120, 9960, 585}));

    QGroupBox* reading = AddFrame(client, "Frame1", {0, 600, 10215, 5055}, Colours::Black,
                                  QStringLiteral("Zodara Reading"), ProgramFont(9.75, Bold));

    // The system's menu-text colour, black in the standard colour scheme.
    QGroupBox* symbol = AddFrame(reading, "Frame3", {240, 360, 7095, 1575}, Colours::Black,
                                 QStringLiteral("Sabian Symbol"), ProgramFont(8.25, Bold));
    heading_ =
        AddLabel(symbol, "lblName", {3120, 360, 0, 240}, {}, SilverText(9.75, LabelSize::FitsText));
    symbol_ = AddLabel(symbol, "lblSabianSymbolMeaning", {120, 720, 6855, 675}, {},
                       SilverText(8.25, LabelSize::Fixed, Qt::AlignHCenter));

    QGroupBox* details = AddFrame(reading, "Frame4", {240, 2040, 7095, 2655}, Colours::Black);
    AddLabel(details, "Label12", {3165, 240, 765, 195}, QStringLiteral("Number"), WhiteHeading());
    number_ = AddLabel(details, "lblNumber", {3045, 600, 0, 195}, {},
                       SilverText(8.25, LabelSize::FitsText));
    ClickableLabel* interpretationHeading =
        AddLabel(details, "Label1", {2850, 960, 1395, 195}, QStringLiteral("Interpretation"),
                 WhiteHeading());
    OpensFullyBrandedPage(interpretationHeading);
    interpretation_ = new InterpretationBox(details);
    interpretation_->setObjectName(QStringLiteral("txtDesc"));
    interpretation_->setGeometry(Twips{240, 1200, 6615, 1215}.pixels());
    interpretation_->setFont(ProgramFont(8.25));
    interpretation_->setAccessibleName(QStringLiteral("Interpretation"));

    QGroupBox* pictureFrame = AddFrame(reading, "Frame6", {7560, 360, 2415, 4335}, Colours::Black);
    picture_ = new QLabel(pictureFrame);
    picture_->setObjectName(QStringLiteral("picSabian"));
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture_->setFocusPolicy(Qt::StrongFocus);
    // Named by what it shows, which each reading draws anew.
    ExposeAs(picture_, QAccessible::Graphic);
    picture_->move(Twips{240, 1080, 0, 0}.pixels().topLeft());

    QGroupBox* footer = AddFrame(client, "Frame5", {0, 5640, 10215, 975}, Colours::Black);
    AddFooterBanners(footer, {120, 240, 6585, 615}, Qt::AlignLeft);
    backButton_ = AddButton(footer, "cmdOK", {7440, 280, 1260, 465}, QStringLiteral("&Back"),
                            {ProgramFont(8.25, Bold), Colours::Silver});
    exitButton_ = AddButton(footer, "cmdExit", {8760, 280, 1260, 465}, QStringLiteral("&Exit"),
                            {ProgramFont(8.25, Bold), Colours::Silver});
    connect(backButton_, &QPushButton::clicked, this, &ReadingWindow::backRequested);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
    MakeDefaultAndCancelButton(exitButton_);

    BuildMenus();
    setTabOrder(backButton_, exitButton_);
    setTabOrder(exitButton_, interpretation_);
    setTabOrder(interpretation_, picture_);
}

void ReadingWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(QStringLiteral("&Back"), this, &ReadingWindow::backRequested)
        ->setObjectName(QStringLiteral("mnuFileBack"));
    file->addAction(QStringLiteral("E&xit"), this, &QWidget::close)
        ->setObjectName(QStringLiteral("mnuExit"));
    AddHelpAndDonateMenus(menuBar(), kHelpMenu, [this] { AboutWindow::Open(this); });
}

void ReadingWindow::ShowReading(const Reading& reading)
{
    const QString symbol = FromUtf8(reading.Symbol);
    const QString number = FromUtf8(NumberText(reading));
    const QString spokenHeading = SpokenHeading(reading);
    heading_->setText(FromUtf8(HeadingText(reading)));
    // A sentence of its own: read on with the symbol, it would run into its first words.
    heading_->setAccessibleName(spokenHeading + QLatin1Char('.'));
    heading_->adjustSize();
    symbol_->setText(symbol);
    // Read as it stands, after the label "Number" above it.
    number_->setText(number);
    number_->adjustSize();
    // A screen reader speaks a window's description once, as the window opens, and passes over
    // its short labels: the window carries the whole reading, and Back stays just Back.
    setAccessibleDescription(
        QStringLiteral("Zodara Reading: %1. %2 Number %3.").arg(spokenHeading, symbol, number));
    interpretation_->setPlainText(FromUtf8(reading.Interpretation));
    picture_->setPixmap(ReadingPicture(reading.PictureIndex, picture_->devicePixelRatioF()));
    picture_->adjustSize();
    picture_->setAccessibleName(PictureDescription(reading.PictureIndex));
}

void ReadingWindow::ShowCentred()
{
    CentreOnScreen(this);
    show();
    activateWindow();
    backButton_->setFocus();
}

void ReadingWindow::Discard()
{
    hide();
    deleteLater();
}

void ReadingWindow::closeEvent(QCloseEvent* event)
{
    emit unloading();
    event->accept();
}
