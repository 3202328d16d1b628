// An application that quits in the middle of a transcription, for the test
// that quitting stops it instead of waiting for it.
// Usage: transcribe-then-quit WHISPER_CLI MODEL WAV N
// Starts a chunked transcription of WAV and quits its event loop as soon as
// the fake whisper-cli's call N has started ($FAKE_WHISPER_DIR/pid-N exists).
#include "engine/transcription/ChunkedTranscriber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: transcribe-then-quit WHISPER_CLI MODEL WAV N\n", stderr);
        return 2;
    }
    const QString started =
        QDir(qEnvironmentVariable("FAKE_WHISPER_DIR")).filePath(QStringLiteral("pid-") + args.at(4));
    QFuture<QString> future = transcribeChunked(WhisperRunner(args.at(1), args.at(2)), args.at(3),
                                                WhisperMode::Transcribe, QStringLiteral("en"), 25, 2, 28);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (QFile::exists(started))
            QCoreApplication::quit();
    });
    poll.start(10);
    return app.exec();
}
