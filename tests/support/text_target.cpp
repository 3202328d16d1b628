// A window for delivery tests: a plain text field (or a button) that has the
// keyboard focus, whose content is written to a file on every change.
// Usage: text-target --out FILE [--title TITLE] [--name CLASS] [--focus text|button]
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("file"), QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("title"), QStringLiteral("title"), QStringLiteral("title"), QStringLiteral("Target")});
    parser.addOption(
        {QStringLiteral("focus"), QStringLiteral("text or button"), QStringLiteral("focus"), QStringLiteral("text")});
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));

    QWidget window;
    window.setWindowTitle(parser.value(QStringLiteral("title")));
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QPlainTextEdit;
    auto *button = new QPushButton(QStringLiteral("Button"));
    layout->addWidget(edit);
    layout->addWidget(button);
    QObject::connect(edit, &QPlainTextEdit::textChanged, [&] {
        QSaveFile f(out);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(edit->toPlainText().toUtf8());
            f.commit();
        }
    });
    window.resize(400, 200);
    window.show();
    if (parser.value(QStringLiteral("focus")) == QLatin1String("button"))
        button->setFocus();
    else
        edit->setFocus();
    window.activateWindow();
    // The window manager's _NET_ACTIVE_WINDOW can name a window before the
    // keyboard focus is there (and window ids are reused between clients):
    // the test waits for this file instead.
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        if (window.isActiveWindow() && QApplication::focusWidget()) {
            QFile(out + QStringLiteral(".ready")).open(QIODevice::WriteOnly);
            ready.stop();
        }
    });
    ready.start(10);
    // The test holds our standard input open; when it ends, even by a crash,
    // the pipe closes and we go too, so no window outlives its test (and
    // keeps the test runner waiting on our inherited output).
    QFile input;
    input.open(0, QIODevice::ReadOnly);
    QSocketNotifier parentGone(0, QSocketNotifier::Read);
    QObject::connect(&parentGone, &QSocketNotifier::activated, [&] {
        if (input.read(4096).isEmpty())
            app.quit();
    });
    return app.exec();
}
