// How long the main window's text box takes to take a paste and to answer the next key, beside
// a bare QPlainTextEdit of the same size. Qt lays out a text line as a whole, so the bare box
// falls behind quickly as a line grows; the name box holds long lines in pieces.
// Prints "box text milliseconds-to-paste milliseconds-for-one-key" per case.
// Usage: paste_layout [CHARACTERS]   (default 10 Mi, the 20 MB of the tests; the bare box gets
// only a hundredth of it, and already takes seconds)
#include "windows/NameBox.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

qint64 MillisecondsFor(QPlainTextEdit& box, const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    box.repaint();
    QApplication::processEvents();
    return timer.elapsed();
}

void Measure(const char* name, QPlainTextEdit& box, const char* textName, const QString& text)
{
    box.clear();
    box.resize(400, 60);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) {
        std::fprintf(stderr, "the box was never shown\n");
        std::exit(1);
    }
    box.setFocus();
    QApplication::clipboard()->setText(text);
    const qint64 paste = MillisecondsFor(box, [&box] { box.paste(); });
    const qint64 key = MillisecondsFor(box, [&box] { QTest::keyClick(&box, Qt::Key_A); });
    std::printf("%s %s %lld %lld\n", name, textName, static_cast<long long>(paste),
                static_cast<long long>(key));
    box.hide();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const qsizetype length = argc > 1 ? std::atoll(argv[1]) : qsizetype{10} << 20;
    const QString oneWord = QStringLiteral("ZODARA").repeated(length / 6 + 1).first(length);
    const QString words = QStringLiteral("SHOULD I ").repeated(length / 9 + 1).first(length);

    NameBox nameBox;
    Measure("name-box", nameBox, "one-word", oneWord);
    Measure("name-box", nameBox, "words", words);

    QPlainTextEdit bareBox;
    bareBox.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Measure("bare-box", bareBox, "one-word", oneWord.first(length / 100));
    Measure("bare-box", bareBox, "words", words.first(length / 100));
    return 0;
}
