// Typing speed for characters the keyboard layout has and for characters it
// lacks (typed through remapped spare keycodes), at the designed pace and
// with the typer alone, and paste latency, into a text field of another
// process. Needs an X11 desktop (scripts/bench.sh delivery starts one).
// With WM_PID: only the window manager's CPU time while a mixed-script text
// is delivered (each keymap change makes it re-read the keymap).
// Usage: bench_textdelivery TEXT_TARGET [RUNS [WM_PID]]
#include "BenchSupport.h"
#include "core/Graphemes.h"
#include "engine/delivery/Paster.h"
#include "platform/linux/QtClipboard.h"
#include "platform/linux/X11KeyTyper.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <unistd.h>
#include <cstdio>
#include <functional>

namespace {

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

class Target
{
public:
    bool start(const QString &program)
    {
        m_out = QDir(m_dir.path()).filePath(QStringLiteral("text"));
        m_process.start(program, {QStringLiteral("--out"), m_out, QStringLiteral("--title"), QStringLiteral("Bench")});
        return m_process.waitForStarted(10000)
               && waitFor([&] { return QFile::exists(m_out + QStringLiteral(".ready")); }, 10000);
    }
    ~Target()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    QString text() const
    {
        QFile f(m_out);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QString m_out;
    QProcess m_process;
};

// Seconds from queueing `job` until the target holds `expected`; -1 on timeout.
double timeUntil(Paster &paster, Target &target, const QString &expected, std::function<void(Paster &)> job)
{
    QElapsedTimer t;
    t.start();
    paster.enqueue([&paster, job] { job(paster); });
    if (!waitFor([&] { return target.text() == expected; }, 20000)) {
        std::fprintf(stderr, "got:      %s\nexpected: %s\n", qPrintable(target.text().right(120)),
                     qPrintable(expected.right(120)));
        return -1;
    }
    return t.nsecsElapsed() / 1e9;
}

// 300 characters, 101 of them (62 distinct) not on a US layout: Cyrillic,
// Greek, Chinese and accented Latin, mixed the way a multilingual
// dictation mixes them.
QString mixedText()
{
    return QStringLiteral("Good morning team. "
                          "Привет всем, сегодня хорошая погода. "
                          "We met at the café. "
                          "Καλημέρα φίλοι μου, τι κάνετε; "
                          "Notes for all of us: "
                          "我们明天上午十点开会，请准时参加。"
                          "Then we went over the résumé and the budget, "
                          "и обсудили отчёт. "
                          "Ελπίζω να είστε. "
                          "Thanks, and see you soon at the next meeting of the whole group in spring.\n");
}

// The window manager's CPU seconds while `job` delivers `text` and the
// keymap is put back (the typer's idle restore).
int windowManagerCpu(Paster &paster, Target &target, qint64 wmPid, int runs, const char *name,
                     const std::function<void(Paster &)> &job, const QString &text)
{
    QString expected = target.text();
    QList<double> cpu, seconds;
    for (int i = 0; i < runs; ++i) {
        const double before = processCpuSeconds(wmPid);
        expected += text;
        const double s = timeUntil(paster, target, expected, job);
        if (s < 0 || before < 0) {
            std::fprintf(stderr, "%s: the text did not arrive\n", name);
            return 1;
        }
        waitFor([] { return false; }, 2500);
        cpu << processCpuSeconds(wmPid) - before;
        seconds << s;
    }
    std::printf("%-28s %d characters: delivered in median %6.0f ms; window manager CPU median %.3f s, worst %.3f s\n",
                name, int(text.size()), median(seconds) * 1000, median(cpu), *std::max_element(cpu.begin(), cpu.end()));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s TEXT_TARGET [RUNS [WM_PID]]\n", argv[0]);
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 3;
    X11KeyTyper keyTyper;
    QtClipboard clipboard;
    Paster paster(keyTyper, clipboard);
    Target target;
    if (!target.start(args[1])) {
        std::fprintf(stderr, "the text target did not start (is there an X11 desktop?)\n");
        return 1;
    }
    const QString keymapText = QStringLiteral("The quick brown fox jumps over the lazy dog, 0123456789 times!\n");
    // Cyrillic, CJK, accented Latin and emoji: none is on the US layout; more
    // distinct characters than there are spare keycodes, so it also pays for
    // more than one remap.
    const QString otherText = QStringLiteral("приветмирсегодняхорошо日本語のテキスト😀🎉👍éüñçàø—«»\n");
    QString expected;
    auto typedAtPace = [](const QString &text) { return [text](Paster &p) { p.typewriter(text); }; };
    auto typedAlone = [&keyTyper](const QString &text) {
        return [text, &keyTyper](Paster &) {
            KeyTyper &typer = keyTyper;
            typer.waitForModifiersReleased(Paster::modifierWaitMs);
            typer.prepare(text);
            typer.type(text, Paster::keyHoldMs);
            typer.finish();
        };
    };

    if (args.size() > 3) {
        const qint64 wm = args[3].toLongLong();
        const QString mixed = mixedText();
        return windowManagerCpu(paster, target, wm, runs, "mixed text, as delivered", typedAtPace(mixed), mixed)
               || windowManagerCpu(paster, target, wm, runs, "mixed text, typer alone", typedAlone(mixed), mixed);
    }

    struct Case {
        const char *name;
        QString text;
        std::function<std::function<void(Paster &)>(const QString &)> job;
    };
    const QList<Case> cases = {
        {"keymap characters, designed pace", keymapText, typedAtPace},
        {"keymap characters, typer alone", keymapText, typedAlone},
        {"other characters, designed pace", otherText, typedAtPace},
        {"other characters, typer alone", otherText, typedAlone},
    };
    for (const Case &c : cases) {
        QList<double> rates;
        for (int i = 0; i < runs; ++i) {
            expected += c.text;
            const double s = timeUntil(paster, target, expected, c.job(c.text));
            if (s < 0) {
                std::fprintf(stderr, "%s: the text did not arrive\n", c.name);
                return 1;
            }
            rates << int(graphemeCount(c.text)) / s;
        }
        std::printf("%-36s %3d characters: median %6.1f characters/s\n", c.name, int(graphemeCount(c.text)),
                    median(rates));
        std::fflush(stdout);
    }

    QList<double> latencies;
    const QString pasted = keymapText + otherText;
    for (int i = 0; i < std::max(runs, 5); ++i) {
        expected += pasted;
        const double s = timeUntil(paster, target, expected, [pasted](Paster &p) { p.paste(pasted); });
        if (s < 0) {
            std::fprintf(stderr, "paste: the text did not arrive\n");
            return 1;
        }
        latencies << s * 1000;
    }
    std::printf("%-36s %3d characters: median %6.1f ms, worst %6.1f ms\n", "paste latency", int(graphemeCount(pasted)),
                median(latencies), *std::max_element(latencies.begin(), latencies.end()));
    return 0;
}
