#include "TestSupport.h"
#include "kit/EtchedFrame.h"
#include "web/TellAFriend.h"
#include "web/TextRules.h"
#include "web/WebPages.h"
#include "windows/ExitScreen.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <cmath>

namespace {

// The layout is drawn in twips, 15 to a pixel.
QRect FromTwips(int left, int top, int width, int height)
{
    const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    return {px(left), px(top), px(width), px(height)};
}

QString TextOfBox(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        return line->text();
    }
    return qobject_cast<const QPlainTextEdit*>(box)->toPlainText();
}

void SetTextOfBox(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
    } else {
        qobject_cast<QPlainTextEdit*>(box)->setPlainText(text);
    }
}

// The full referral address with the given name and message; the other values are those
// that FillGoodReferral leaves in the boxes.
QByteArray ReferralWith(const QByteArray& encodedName,
                        const QByteArray& encodedMessage = "Your%20Message%0D%0A")
{
    return PageAddress(PageKey::ReferAFriend) + "&taf1=" + encodedName
        + "&taf2=ann%40example.com&taf3=" + encodedMessage
        + "&taf4=Bob"
          "&taf5=bob%40example.org&taf6="
        + ProductFolderAddress().toPercentEncoding();
}

// Puts text into a box the way a user pastes it: the focus moves in, everything is selected
// and the clipboard's text replaces it.
void PasteInto(QWidget* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TestExitScreen final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowAndTexts();
    void places_data();
    void places();
    void supportTextFollowsDraw_data();
    void supportTextFollowsDraw();
    void focusStartsOnExitAndFollowsOrder();
    void exitKeysRequestEnd_data();
    void exitKeysRequestEnd();
    void closingRequestsEnd();
    void visitButtonOpensHomePageEachTime_data();
    void visitButtonOpensHomePageEachTime();
    void quelloraLinkOpensItsPage();

    void referralBoxStartsWithPlaceholders();
    void referralBoxIsReadWhole();
    void placeholderOnFocusIn_data();
    void placeholderOnFocusIn();
    void boxIsFocusedBeforeItsPlaceholderGoes();
    void typingAtOnceReplacesThePlaceholder();
    void placeholderOnFocusOut_data();
    void placeholderOnFocusOut();
    void spaceInEmailIsRefused_data();
    void spaceInEmailIsRefused();
    void submitChecks_data();
    void submitChecks();
    void messageIsSentAsItStartsOut();
    void typedReferralIsSentTrimmed();
    void valuesArriveEncoded_data();
    void valuesArriveEncoded();
    void altNDoesWhatAClickDoes_data();
    void altNDoesWhatAClickDoes();
    void overLongValueIsRefusedAndKept_data();
    void overLongValueIsRefusedAndKept();
    void longestReferralFitsOneRequestLine();

private:
    ExitScreen* Open(const RandomSource& random = FixedDraw(0.0f));
    template <typename T> T* Child(const char* name) const
    {
        T* child = screen_->findChild<T*>(QLatin1String(name));
        if (!child) {
            qFatal("no control %s", name);
        }
        return child;
    }
    void FillGoodReferral();

    QPointer<ExitScreen> screen_;
};

void TestExitScreen::initTestCase()
{
    PrepareTestApplication();
}

void TestExitScreen::cleanup()
{
    delete screen_;
}

ExitScreen* TestExitScreen::Open(const RandomSource& random)
{
    screen_ = new ExitScreen(random);
    screen_->show();
    if (!QTest::qWaitForWindowActive(screen_)) {
        qFatal("the exit screen did not become active");
    }
    return screen_;
}

void TestExitScreen::FillGoodReferral()
{
    Child<QLineEdit>("txtName")->setText(QStringLiteral("Ann"));
    Child<QLineEdit>("txtEmail")->setText(QStringLiteral("ann@example.com"));
    Child<QLineEdit>("txtFriendName")->setText(QStringLiteral("Bob"));
    Child<QLineEdit>("txtFriendEmail")->setText(QStringLiteral("bob@example.org"));
}

void TestExitScreen::windowAndTexts()
{
    Open();
    QCOMPARE(screen_->size(), QSize(741, 315));
    QCOMPARE(screen_->minimumSize(), screen_->maximumSize());
    QCOMPARE(screen_->windowTitle(), QStringLiteral("Zodara v1.15"));
    QCOMPARE(Child<QLabel>("lblExitScreenCaption")->text(), QStringLiteral("Zodara v1.15"));
    QVERIFY(!screen_->windowIcon().isNull());
    QVERIFY(!Child<QLabel>("picExitScreenIcon")->pixmap().isNull());
    // A window with its title for assistive technology, not a nameless filler.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(screen_);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Zodara v1.15"));

    const Qt::WindowFlags flags = screen_->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    auto* visitButton = Child<QPushButton>("Check1");
    QCOMPARE(visitButton->text(), QStringLiteral("Click Here To Visit Veilmoor Now"));
    QVERIFY(!visitButton->isChecked());
    QCOMPARE(Child<QPushButton>("cmdClose")->text(), QStringLiteral("E&xit"));
    QCOMPARE(Child<EtchedFrame>("Frame6")->caption(), QStringLiteral("Download Quellora"));
    QCOMPARE(Child<QLabel>("lblGoToHome")->text(), QStringLiteral("Click Here To Visit Quellora"));

    const QString firstPiece = QStringLiteral(
        "If you have enjoyed this software you will surely be interested in our other Quellora. "
        "From a single software, we have now grown to become the world\u2019s largest resource "
        "of quellora. Be it astrology, psychic, tarot, numerology or occult, we have programs in "
        "all fields thus giving our users a wide choice depending on their interests.");
    const QString secondPiece = QStringLiteral(
        "All the programs in the Quellora suite are simple and easy to use. They are not only "
        "fun to use but also very informative. Try them out today and share your experience "
        "with your friends and family. ");
    QCOMPARE(Child<QLabel>("Label3")->text(),
             firstPiece + QString(61, QLatin1Char(' ')) + secondPiece);
}

void TestExitScreen::places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("fitsText");

    const QString window = QStringLiteral("frmExitScreen");
    const QString referral = QStringLiteral("Frame2");
    const QString family = QStringLiteral("Frame6");
    const auto row = [](const char* name, const QString& parent, QRect place,
                        bool fitsText = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << parent << place << fitsText;
    };
    row("picExitScreenIcon", window, FromTwips(360, 120, 540, 540));
    row("lblExitScreenCaption", window, FromTwips(1080, 240, 0, 0), true);
    row("Label2", window, FromTwips(120, 840, 6975, 1095));
    row("Check1", window, FromTwips(30, 2040, 7185, 555));
    row("cmdClose", window, FromTwips(6000, 2760, 1245, 375));
    row("Frame2", window, FromTwips(120, 3240, 7065, 1455));
    row("Frame6", window, FromTwips(7320, 120, 3735, 4575));
    row("Label3", family, FromTwips(120, 360, 3495, 3855));
    row("lblGoToHome", family, FromTwips(75, 4250, 3585, 210), true);
    row("txtName", referral, FromTwips(85, 360, 3375, 285));
    row("txtEmail", referral, FromTwips(3600, 360, 3375, 285));
    row("txtFriendName", referral, FromTwips(85, 720, 3375, 285));
    row("txtFriendEmail", referral, FromTwips(3600, 720, 3375, 285));
    row("cmdSubmit", referral, FromTwips(1920, 1080, 3375, 285));
    row("txtMessage", referral, FromTwips(4800, 3600, 1815, 495));
}

void TestExitScreen::places()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(bool, fitsText);

    Open();
    auto* control = screen_->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    if (fitsText) {
        QCOMPARE(control->pos(), place.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), place);
    }
}

void TestExitScreen::supportTextFollowsDraw_data()
{
    // clang-format off
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("text");

    QTest::newRow("draw 0 gives the first text") << 0.0f << 0 << QStringLiteral("Quellora, such as this can be created and maintained only with your support. The best way to support Veilmoor is to visit Veilmoor regularly and take part in the discussions and other activities on the board.");
    QTest::newRow("draw 0.25 gives the second text") << 0.25f << 1 << QStringLiteral("Visit Veilmoor regularly. Support Veilmoor by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Veilmoor");
    QTest::newRow("draw 0.5 gives the third text") << 0.5f << 2 << QStringLiteral("Veilmoor is a FREE online discussion forum for all things mystic. To help Veilmoor develop and maintain this software visit Veilmoor regularly.");
    QTest::newRow("largest draw gives the fourth text") << 0.99999994f << 3 << QStringLiteral("Veilmoor needs your help. All you need to do is visit Veilmoor regularly and take part in the various discussions and activites to help us maintain and develop more Quellora.");
    // clang-format on
}

void TestExitScreen::supportTextFollowsDraw()
{
    QFETCH(float, draw);
    QFETCH(int, k);
    QFETCH(QString, text);

    Open(FixedDraw(draw));
    QCOMPARE(Child<QLabel>("Label2")->text(), text);
    // Said along with Exit, which has the focus when the screen comes up.
    QCOMPARE(Child<QPushButton>("cmdClose")->accessibleDescription(), text);
    QCOMPARE(ExitScreen::SupportTexts().size(), 4);
    QCOMPARE(ExitScreen::SupportTexts().at(k), text);
}

void TestExitScreen::focusStartsOnExitAndFollowsOrder()
{
    Open();
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>("cmdClose"));

    // The icon and the message box that lies out of sight take no focus; the referral form is
    // walked as it reads, row by row and then its button.
    const QStringList expected = {
        QStringLiteral("Check1"),         QStringLiteral("txtName"),
        QStringLiteral("txtEmail"),       QStringLiteral("txtFriendName"),
        QStringLiteral("txtFriendEmail"), QStringLiteral("cmdSubmit"),
        QStringLiteral("lblGoToHome"), // the link after the window's own controls
        QStringLiteral("cmdClose"),    // and round again: nothing else takes the focus
    };
    QStringList walked;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, expected);
}

void TestExitScreen::exitKeysRequestEnd_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier);
}

void TestExitScreen::exitKeysRequestEnd()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    Open();
    QSignalSpy end(screen_.data(), &ExitScreen::endRequested);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    QTRY_COMPARE(end.count(), 1);
}

void TestExitScreen::closingRequestsEnd()
{
    Open();
    QSignalSpy end(screen_.data(), &ExitScreen::endRequested);
    QVERIFY(screen_->close());
    QCOMPARE(end.count(), 1);
}

void TestExitScreen::visitButtonOpensHomePageEachTime_data()
{
    QTest::addColumn<int>("key"); // 0: a click with the mouse
    QTest::addColumn<int>("presses");

    QTest::newRow("one click") << 0 << 1;
    QTest::newRow("two clicks") << 0 << 2;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("Enter twice") << int(Qt::Key_Return) << 2;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
}

void TestExitScreen::visitButtonOpensHomePageEachTime()
{
    QFETCH(int, key);
    QFETCH(int, presses);

    AddressRecorder recorder;
    Open();
    auto* visitButton = Child<QPushButton>("Check1");
    for (int press = 0; press < presses; ++press) {
        if (key != 0) {
            visitButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(visitButton, Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        } else {
            QTest::mouseClick(visitButton, Qt::LeftButton);
        }
        QVERIFY(!visitButton->isChecked());
        QVERIFY(!visitButton->isDown());
    }
    QCOMPARE(recorder.addresses, QList<QByteArray>(presses, PageAddress(PageKey::HomePage)));
    // What it does is what a push button does, and it is announced as one: no box to tick.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(visitButton);
    QCOMPARE(spoken->role(), QAccessible::PushButton);
    QVERIFY(!spoken->state().checkable);
}

void TestExitScreen::quelloraLinkOpensItsPage()
{
    AddressRecorder recorder;
    Open();
    QSignalSpy end(screen_.data(), &ExitScreen::endRequested);
    QTest::mouseClick(Child<QLabel>("lblGoToHome"), Qt::LeftButton);
    QCOMPARE(recorder.addresses, QList<QByteArray>{PageAddress(PageKey::Quellora)});
    QVERIFY(screen_->isVisible());
    QCOMPARE(end.count(), 0);
}

void TestExitScreen::referralBoxStartsWithPlaceholders()
{
    Open();
    QCOMPARE(Child<EtchedFrame>("Frame2")->caption(), QStringLiteral("Refer A Friend"));
    QCOMPARE(Child<QLineEdit>("txtName")->text(), QStringLiteral("Your Name"));
    QCOMPARE(Child<QLineEdit>("txtEmail")->text(), QStringLiteral("Your Email Address"));
    QCOMPARE(Child<QLineEdit>("txtFriendName")->text(), QStringLiteral("Friend's Name"));
    QCOMPARE(Child<QLineEdit>("txtFriendEmail")->text(), QStringLiteral("Friend's Email Address"));
    QCOMPARE(Child<QPlainTextEdit>("txtMessage")->toPlainText(), QStringLiteral("Your Message\n"));
    QCOMPARE(Child<QPushButton>("cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
}

void TestExitScreen::referralBoxIsReadWhole()
{
    Open();
    auto* emailBox = Child<QLineEdit>("txtEmail");
    emailBox->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(emailBox, QStringLiteral("ann@example.org"));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(emailBox);
    QCOMPARE(spoken->role(), QAccessible::EditableText);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Your Email Address"));
    QAccessibleTextInterface* text = spoken->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 15);
    QCOMPARE(text->cursorPosition(), 15);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("ann@example.org"));
    // A screen reader builds the line it speaks from the runs of text attributes: every
    // character lies within one, the last one too.
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end, qPrintable(QString::number(offset)));
    }
}

void TestExitScreen::placeholderOnFocusIn_data()
{
    // clang-format off
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("txtName placeholder cleared") << "txtName" << "Your Name" << "";
    QTest::newRow("txtEmail placeholder cleared") << "txtEmail" << "Your Email Address" << "";
    QTest::newRow("txtFriendName placeholder cleared") << "txtFriendName" << "Friend's Name" << "";
    QTest::newRow("txtFriendEmail placeholder cleared") << "txtFriendEmail" << "Friend's Email Address" << "";
    QTest::newRow("placeholder between spaces cleared") << "txtName" << "  Your Name " << "";
    QTest::newRow("placeholder in lower case kept") << "txtName" << "your name" << "your name";
    QTest::newRow("another box's placeholder kept") << "txtName" << "Your Email Address" << "Your Email Address";
    QTest::newRow("typed text kept") << "txtEmail" << "ann@example.com" << "ann@example.com";
    // clang-format on
}

void TestExitScreen::placeholderOnFocusIn()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, after);

    Open();
    auto* target = Child<QWidget>(box.toLatin1().constData());
    SetTextOfBox(target, before);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QTRY_COMPARE(TextOfBox(target), after);
}

void TestExitScreen::boxIsFocusedBeforeItsPlaceholderGoes()
{
    Open();
    auto* emailBox = Child<QLineEdit>("txtEmail");
    // Qt tells assistive technology of the new focus as setFocus returns: the text must not have
    // changed by then, or a screen reader takes the box as focused already and never names it.
    emailBox->setFocus(Qt::TabFocusReason);
    QCOMPARE(emailBox->text(), QStringLiteral("Your Email Address"));
    QTRY_COMPARE(emailBox->text(), QString());
}

void TestExitScreen::typingAtOnceReplacesThePlaceholder()
{
    Open();
    auto* nameBox = Child<QLineEdit>("txtName");
    nameBox->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(nameBox, QStringLiteral("Ann"));
    QCOMPARE(nameBox->text(), QStringLiteral("Ann"));
}

void TestExitScreen::placeholderOnFocusOut_data()
{
    // clang-format off
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("empty txtName") << "txtName" << "" << "Your Name";
    QTest::newRow("empty txtEmail") << "txtEmail" << "" << "Your Email Address";
    QTest::newRow("empty txtFriendName") << "txtFriendName" << "" << "Friend's Name";
    QTest::newRow("empty txtFriendEmail") << "txtFriendEmail" << "" << "Friend's Email Address";
    QTest::newRow("only spaces") << "txtName" << "   " << "Your Name";
    QTest::newRow("text with spaces kept untrimmed") << "txtName" << " Ann " << " Ann ";
    // clang-format on
}

void TestExitScreen::placeholderOnFocusOut()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, after);

    Open();
    auto* target = Child<QWidget>(box.toLatin1().constData());
    target->setFocus(Qt::TabFocusReason);
    SetTextOfBox(target, before);
    Child<QWidget>("cmdClose")->setFocus(Qt::TabFocusReason);
    QCOMPARE(TextOfBox(target), after);
}

void TestExitScreen::spaceInEmailIsRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("messages");

    QTest::newRow("space between letters") << "txtEmail" << "ann @x" << "ann@x" << 1;
    QTest::newRow("three spaces, three messages") << "txtFriendEmail" << "b  o b" << "bob" << 3;
    // The message box takes the focus away while the box is empty: the placeholder must not
    // come back.
    QTest::newRow("space into the emptied box") << "txtEmail" << " " << "" << 1;
    QTest::newRow("a name may hold spaces") << "txtName" << "Ann Lee" << "Ann Lee" << 0;
    // clang-format on
}

void TestExitScreen::spaceInEmailIsRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(int, messages);

    Open();
    auto* target = Child<QLineEdit>(box.toLatin1().constData());
    QTest::mouseClick(target, Qt::LeftButton);
    QTRY_COMPARE(target->text(), QString());

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::Ok);
    QTest::keyClicks(target, typed);
    QCOMPARE(answerer.seen.size(), messages);
    for (const MessageBoxes::Message& seen : std::as_const(answerer.seen)) {
        QCOMPARE(seen.title, QStringLiteral("Zodara"));
        QCOMPARE(seen.text, QStringLiteral("Email Address Cannot Contain Space"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QMessageBox::Ok);
    }
    QCOMPARE(target->text(), kept);
    // The window's own focus: the offscreen platform does not give the activation back to
    // the window after the box, as a window manager does.
    QCOMPARE(screen_->focusWidget(), target);
}

void TestExitScreen::submitChecks_data()
{
    // clang-format off
    // A null text leaves the box as the exit screen filled it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("refusal"); // empty when the referral is sent
    QTest::addColumn<QString>("atFault"); // the box that has the focus after the refusal

    const QString untouched;
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString ann = QStringLiteral("ann@example.com");
    const QString bob = QStringLiteral("bob@example.org");

    QTest::newRow("untouched boxes") << untouched << untouched << untouched << untouched << proper << "txtEmail";
    QTest::newRow("same e-mail with extra spaces") << "Ann" << ann << "Bob" << "  ann@example.com " << distinct << "txtFriendEmail";
    QTest::newRow("distinct is checked before proper") << "Ann" << "nomail" << "Bob" << "nomail" << distinct << "txtFriendEmail";
    QTest::newRow("e-mails differing in case only are distinct") << "Ann" << "Ann@Example.com" << "Bob" << ann << QString() << "cmdSubmit";
    QTest::newRow("@ without full stop") << "Ann" << "ann@example" << "Bob" << bob << proper << "txtEmail";
    QTest::newRow("friend's e-mail without @") << "Ann" << ann << "Bob" << "bob.example.org" << proper << "txtFriendEmail";
    QTest::newRow("full stop before @") << "Ann" << "ann.lee@x" << "Bob" << bob << QString() << "cmdSubmit";
    QTest::newRow("nothing after @ but a full stop") << "Ann" << "a@." << "Bob" << bob << QString() << "cmdSubmit";
    QTest::newRow("name left as placeholder") << untouched << ann << "Bob" << bob << "Please Enter Your Name" << "txtName";
    QTest::newRow("name of spaces only") << "   " << ann << "Bob" << bob << "Please Enter Your Name" << "txtName";
    QTest::newRow("placeholder in lower case is a name") << "your name" << ann << "Bob" << bob << QString() << "cmdSubmit";
    QTest::newRow("friend's name left as placeholder") << "Ann" << ann << untouched << bob << "Please Enter Your Friend's Name" << "txtFriendName";
    // clang-format on
}

void TestExitScreen::submitChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, refusal);
    QFETCH(QString, atFault);

    AddressRecorder recorder;
    Open();
    const std::pair<const char*, QString> entries[] = {{"txtName", name},
                                                       {"txtEmail", email},
                                                       {"txtFriendName", friendName},
                                                       {"txtFriendEmail", friendEmail}};
    for (const auto& [box, text] : entries) {
        if (!text.isNull()) {
            SetTextOfBox(Child<QWidget>(box), text);
        }
    }

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::Ok);
    QTest::mouseClick(Child<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget()->objectName(), atFault);
    if (refusal.isEmpty()) {
        QCOMPARE(answerer.seen.size(), 0);
        QCOMPARE(recorder.addresses.size(), 1);
        const auto sent = [](const QString& typed, const QString& initial) {
            return typed.isNull() ? initial : TrimSpaces(typed);
        };
        const TellAFriend::Referral referral{
            sent(name, QStringLiteral("Your Name")),
            sent(email, QStringLiteral("Your Email Address")), QStringLiteral("Your Message\r\n"),
            sent(friendName, QStringLiteral("Friend's Name")),
            sent(friendEmail, QStringLiteral("Friend's Email Address"))};
        QCOMPARE(recorder.addresses.first(), TellAFriend::ReferralAddress(referral));
        return;
    }
    QCOMPARE(answerer.seen.size(), 1);
    // The message as it stands on its first line; where either e-mail box could be meant, a
    // second line names the one at fault.
    const QStringList lines = answerer.seen.first().text.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), refusal);
    if (refusal.contains(QLatin1String("Email Address"))) {
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).startsWith(
                     Child<QWidget>(atFault.toLatin1().constData())->accessibleName()),
                 qPrintable(lines.at(1)));
    } else {
        QCOMPARE(lines.size(), 1);
    }
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Zodara"));
    QCOMPARE(answerer.seen.first().icon, QMessageBox::Critical);
    QCOMPARE(answerer.seen.first().buttons, QMessageBox::Ok);
    QCOMPARE(recorder.addresses.size(), 0);
    // The box at fault has its placeholder cleared, as when the user moves into it.
    auto* box = Child<QLineEdit>(atFault.toLatin1().constData());
    QTRY_VERIFY(TrimSpaces(box->text()) != box->accessibleName());
}

void TestExitScreen::messageIsSentAsItStartsOut()
{
    AddressRecorder recorder;
    Open();
    FillGoodReferral();
    // Out of sight, the message box takes neither a click nor typing.
    auto* messageBox = Child<QPlainTextEdit>("txtMessage");
    QTest::mouseClick(messageBox->viewport(), Qt::LeftButton);
    QVERIFY(!messageBox->hasFocus());
    QTest::keyClicks(messageBox, QStringLiteral("Hi"));
    QCOMPARE(messageBox->toPlainText(), QStringLiteral("Your Message\n"));

    QTest::mouseClick(Child<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(recorder.addresses, QList<QByteArray>{ReferralWith("Ann", "Your%20Message%0D%0A")});
}

void TestExitScreen::typedReferralIsSentTrimmed()
{
    AddressRecorder recorder;
    Open();
    const std::pair<const char*, QString> typing[] = {
        {"txtName", QStringLiteral("  Ann Lee  ")},
        {"txtEmail", QStringLiteral("ann@example.com")},
        {"txtFriendName", QStringLiteral("Bob")},
        {"txtFriendEmail", QStringLiteral("bob@example.org")}};
    for (const auto& [box, text] : typing) {
        auto* target = Child<QLineEdit>(box);
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::keyClicks(target, text);
    }

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::Ok);
    auto* submitButton = Child<QPushButton>("cmdSubmit");
    QTest::mouseClick(submitButton, Qt::LeftButton);
    QCOMPARE(answerer.seen.size(), 0);
    const QByteArray expected = ReferralWith("Ann%20Lee");
    QCOMPARE(recorder.addresses, QList<QByteArray>{expected});

    // The boxes keep their texts, and a second click sends the same referral again.
    QCOMPARE(Child<QLineEdit>("txtName")->text(), QStringLiteral("  Ann Lee  "));
    QTest::mouseClick(submitButton, Qt::LeftButton);
    QCOMPARE(recorder.addresses, QList<QByteArray>(2, expected));
    QVERIFY(screen_->isVisible());
}

void TestExitScreen::valuesArriveEncoded_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("characters that shape a query") << "a&b=c#d?e+f%g;h" << QByteArray("a%26b%3Dc%23d%3Fe%2Bf%25g%3Bh");
    QTest::newRow("encoded-looking text") << "%41%7E" << QByteArray("%2541%257E");
    QTest::newRow("unreserved characters stay") << "A-z_0.9~" << QByteArray("A-z_0.9~");
    QTest::newRow("letters outside ASCII as UTF-8") << QStringLiteral("Zo\u00eb \u00e9") << QByteArray("Zo%C3%AB%20%C3%A9");
    QTest::newRow("tabs survive trimming") << "\tAnn\t" << QByteArray("%09Ann%09");
    // clang-format on
}

void TestExitScreen::valuesArriveEncoded()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, encoded);

    AddressRecorder recorder;
    Open();
    FillGoodReferral();
    Child<QLineEdit>("txtName")->setText(name);
    QTest::mouseClick(Child<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(recorder.addresses, QList<QByteArray>{ReferralWith(encoded)});
}

void TestExitScreen::altNDoesWhatAClickDoes_data()
{
    // clang-format off
    QTest::addColumn<QString>("box");      // where the focus is when the button is chosen
    QTest::addColumn<QString>("typed");    // what the box holds then
    QTest::addColumn<QString>("boxAfter"); // what it holds afterwards
    QTest::addColumn<QString>("refusal");  // empty when the referral is sent

    // A box left empty gets its placeholder back and is refused; the focus comes back to it,
    // and the placeholder goes again.
    QTest::newRow("emptied name box is refused") << "txtName" << "" << "" << "Please Enter Your Name";
    QTest::newRow("emptied e-mail box is refused as improper") << "txtFriendEmail" << "" << "" << "Please Enter Proper Email Address";
    QTest::newRow("typed name is sent as typed") << "txtFriendName" << "Bob" << "Bob" << "";
    // clang-format on
}

void TestExitScreen::altNDoesWhatAClickDoes()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, boxAfter);
    QFETCH(QString, refusal);

    // What one way of choosing the button leads to: the message shown, the box's text, the
    // control with the focus afterwards and the addresses opened.
    struct Outcome {
        QStringList messages;
        QString boxText;
        QString focus;
        QList<QByteArray> addresses;
    };
    const auto choose = [&](bool byKeys, Outcome& outcome) {
        AddressRecorder recorder;
        Open();
        FillGoodReferral();
        auto* target = Child<QWidget>(box.toLatin1().constData());
        target->setFocus(Qt::TabFocusReason);
        SetTextOfBox(target, typed);
        MessageBoxes::ScriptedAnswers answerer(QMessageBox::Ok);
        auto* submitButton = Child<QPushButton>("cmdSubmit");
        if (byKeys) {
            QTest::keyClick(target, Qt::Key_N, Qt::AltModifier);
            // The button's press shows for a moment before the click.
            QTRY_VERIFY(!submitButton->isDown());
        } else {
            QTest::mouseClick(submitButton, Qt::LeftButton);
        }
        DeliverPendingEvents();
        for (const MessageBoxes::Message& seen : std::as_const(answerer.seen)) {
            outcome.messages.append(seen.text.section(QLatin1Char('\n'), 0, 0));
        }
        outcome.boxText = TextOfBox(target);
        outcome.focus = screen_->focusWidget()->objectName();
        outcome.addresses = recorder.addresses;
        delete screen_;
    };

    Outcome click;
    choose(false, click);
    QCOMPARE(click.messages, refusal.isEmpty() ? QStringList() : QStringList{refusal});
    QCOMPARE(click.boxText, boxAfter);
    // After a refusal the focus is back in the box at fault.
    QCOMPARE(click.focus, refusal.isEmpty() ? QStringLiteral("cmdSubmit") : box);
    QCOMPARE(click.addresses.size(), refusal.isEmpty() ? 1 : 0);

    Outcome keys;
    choose(true, keys);
    QCOMPARE(keys.messages, click.messages);
    QCOMPARE(keys.boxText, click.boxText);
    QCOMPARE(keys.focus, click.focus);
    QCOMPARE(keys.addresses, click.addresses);
}

void TestExitScreen::overLongValueIsRefusedAndKept_data()
{
    // clang-format off
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("refusal");

    const QString email = QStringLiteral("@.");
    QTest::newRow("txtName") << "txtName" << QString(51, QLatin1Char('n')) << "Please Shorten Your Name to 50 Characters or Fewer";
    QTest::newRow("txtFriendName, 10,000 characters") << "txtFriendName" << QString(10000, QLatin1Char('n')) << "Please Shorten Friend's Name to 50 Characters or Fewer";
    QTest::newRow("txtEmail") << "txtEmail" << email + QString(253, QLatin1Char('e')) << "Please Shorten Your Email Address to 254 Characters or Fewer";
    QTest::newRow("txtFriendEmail") << "txtFriendEmail" << QString(253, QLatin1Char('e')) + email << "Please Shorten Friend's Email Address to 254 Characters or Fewer";
    // Spaces at the ends are not sent, so they do not count.
    QTest::newRow("txtName, within the limit once trimmed") << "txtName" << QStringLiteral("  ") + QString(50, QLatin1Char('n')) + QStringLiteral("  ") << "";
    // clang-format on
}

void TestExitScreen::overLongValueIsRefusedAndKept()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, refusal);

    AddressRecorder recorder;
    Open();
    FillGoodReferral();
    auto* target = Child<QWidget>(box.toLatin1().constData());
    PasteInto(target, pasted);
    // The box keeps every character pasted, far beyond the limit.
    QCOMPARE(TextOfBox(target), pasted);

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::Ok);
    QTest::mouseClick(Child<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(TextOfBox(target), pasted);
    if (refusal.isEmpty()) {
        QCOMPARE(answerer.seen.size(), 0);
        QCOMPARE(recorder.addresses.size(), 1);
        return;
    }
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, refusal);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Zodara"));
    QCOMPARE(answerer.seen.first().icon, QMessageBox::Critical);
    QCOMPARE(recorder.addresses.size(), 0);
}

void TestExitScreen::longestReferralFitsOneRequestLine()
{
    AddressRecorder recorder;
    Open();
    // Every box the user can type in full of characters that take the most octets once encoded:
    // nine for each unit (three UTF-8 octets, each as %XX).
    const QString heavy = QStringLiteral(u"\u20AC");
    const std::pair<const char*, QString> boxes[] = {
        {"txtName", heavy.repeated(50)},
        {"txtFriendName", heavy.repeated(49) + QStringLiteral(u"\u00E9")},
        {"txtEmail", heavy.repeated(252) + QStringLiteral("@.")},
        {"txtFriendEmail", QStringLiteral("@.") + heavy.repeated(252)},
    };
    for (const auto& [box, text] : boxes) {
        PasteInto(Child<QWidget>(box), text);
    }

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::Ok);
    QTest::mouseClick(Child<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(answerer.seen.size(), 0);
    QCOMPARE(recorder.addresses.size(), 1);
    const QByteArray address = recorder.addresses.first();
    // "GET ", the address and " HTTP/1.1" in 8190 octets, the common ceiling of servers.
    QVERIFY2(4 + address.size() + 9 <= 8190, QByteArray::number(address.size()));

    // Nothing was lost on the way: the site reads back every value whole.
    const QUrlQuery query(QUrl::fromEncoded(address, QUrl::StrictMode));
    const auto value = [&](const char* name) {
        return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    };
    QCOMPARE(value("taf1"), boxes[0].second);
    QCOMPARE(value("taf4"), boxes[1].second);
    QCOMPARE(value("taf2"), boxes[2].second);
    QCOMPARE(value("taf5"), boxes[3].second);
    QCOMPARE(value("taf3"), QStringLiteral("Your Message\r\n"));
}

QTEST_MAIN(TestExitScreen)
#include "test_exit_screen.moc"
