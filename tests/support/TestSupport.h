#pragma once

#include "engine/RandomSource.h"
#include "kit/MessageBoxes.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

class QWidget;

// Catches every address the program hands to the desktop, instead of a browser, for as long
// as it lives. Addresses are kept exactly as encoded.
class AddressRecorder final : public QObject {
    Q_OBJECT
public:
    AddressRecorder();
    ~AddressRecorder() override;
    QList<QByteArray> addresses;
public slots:
    void record(const QUrl& url);
};

// Points the settings store at a fresh temporary folder for as long as it lives.
class TemporarySettings final {
public:
    TemporarySettings();
    ~TemporarySettings();
    QString folder() const { return dir_.path(); }
    // Puts a plain file where the store's folder belongs, so that nothing can be written there.
    // The file goes when this object does.
    bool BlockFolder() const;
    // The file in which the program's entries live.
    QString file() const;

private:
    QTemporaryDir dir_;
};

// Notes the objectName of every window shown while it lives, even one hidden again at once.
class ShowWatcher final : public QObject {
    Q_OBJECT
public:
    ShowWatcher();
    ~ShowWatcher() override;
    QStringList shown;
    int Count(const QString& name) const { return int(shown.count(name)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Applies the program's look (fonts, style, icon) as start-up does.
void PrepareTestApplication();

// A page of the maker's site as the site expects it: the product folder, "ssd.php?page=" and
// the page's key. Spelled out here rather than built by the program, so that tests check it.
QByteArray ExpectedPageAddress(const QByteArray& key);

// Rows "item" (QString, an action's objectName) and "address" (QByteArray) for the Help and
// Donate menu items that both program windows carry, each with the page it opens.
void AddHelpAndDonateMenuRows();

// A file's whole contents, or nothing when it cannot be read.
QByteArray FileBytes(const QString& path);
// Replaces a file's contents; false when it cannot be written.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// A random source that always gives the same draw.
RandomSource FixedDraw(float draw);

// One of the program's windows, made, shown and exposed: "main", "reading" (a reading of 44,
// shown centred as after a request), "about" or "exit", drawing from the given source.
QWidget* OpenShownWindow(const QString& which, const RandomSource& random = FixedDraw(0.0f));

// The top-level window of the given objectName ("frmMain", "frmDisplay", "frmExitScreen"), or
// none.
QWidget* FindWindow(const QString& objectName);

// Runs the application's event loop, as the program does, with `step` as its first event, until
// something ends it. Returns the loop's exit status, or 99 when nothing ended it within five
// seconds.
int RunEventLoop(const std::function<void()>& step);

// Delivers every event that waits, deferred deletions among them. Whatever an input set going
// without a timer has happened when it returns: where a test shows that something did not happen,
// this proves the program is done with the input.
void DeliverPendingEvents();

// Deletes every top-level window (menus and dialogs included) and whatever is queued for
// deletion, so that no window of one test case is left for the next. True when none is left.
bool DeleteAllWindows();

class QMenuBar;

// A menu bar as lines, in order: each menu as "objectName=title" followed by its items
// indented by two spaces ("objectName=caption", separators "objectName=-"); an item of the
// bar itself, without a menu, as "objectName=caption".
QStringList MenuBarLines(const QMenuBar* bar);
