/*
 * Tests the WAV writer and reader (writeWAV, WavFile::open) and AudioChunker, which reads a file
 * as 16-bit mono samples and splits long files into overlapping chunk files beside the input.
 * Files are either written by writeWAV or assembled byte by byte with header(), which can emit
 * formats and chunk layouts writeWAV does not. Refused inputs are told apart by the DomainError's
 * domain and code. The split tests match the returned windows against the chunk files actually
 * written, then check that cleanup removes them.
 */
#include "TestSupport.h"

#include "engine/audio/AudioChunker.h"
#include "core/DomainError.h"
#include "engine/audio/WavFile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <limits>

using Chunk = AudioChunker::Chunk;
using Windows = QList<QPair<qint64, qint64>>;

// The system's one audio file format, and the chunker that cuts long
// recordings into overlapping pieces.
class WavFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // A file that cannot be opened reads as empty bytes instead of failing, so the comparisons
    // that follow still run.
    static QByteArray readFile(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeFile(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        // QVERIFY here only returns from this helper; the caller carries on. Truncate ensures no
        // bytes from an earlier file remain.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // A WAV header for anything writeWAV does not write itself.
    static QByteArray header(quint16 format, quint16 channels, quint32 rate, quint16 bits, quint32 dataBytes,
                             const QByteArray &extraChunk = {})
    {
        QByteArray h;
        auto u16 = [&](quint16 v) {
            char b[2];
            qToLittleEndian(v, b);
            h.append(b, 2);
        };
        auto u32 = [&](quint32 v) {
            char b[4];
            qToLittleEndian(v, b);
            h.append(b, 4);
        };
        // Block align rounds bits up to whole bytes: 2 channels of 16 bits give 4, and 1 channel
        // of 24 bits gives 3.
        const quint16 align = channels * ((bits + 7) / 8);
        h.append("RIFF");
        // The RIFF size counts everything after its own 8 bytes: 4 for WAVE, 24 for the fmt chunk,
        // 8 for the data header, the data itself and any extra chunk.
        u32(36 + dataBytes + quint32(extraChunk.size()));
        h.append("WAVE");
        // An extra chunk goes between WAVE and fmt, so a reader must walk the chunks rather than
        // assume fixed offsets.
        h.append(extraChunk);
        h.append("fmt ");
        u32(16);
        u16(format);
        u16(channels);
        u32(rate);
        u32(rate * align);
        u16(align);
        u16(bits);
        h.append("data");
        u32(dataBytes);
        return h;
    }

    static std::vector<qint16> ramp(qint64 count)
    {
        std::vector<qint16> s(static_cast<size_t>(count));
        // Values run from -10000 to 10010 and repeat every 20011 samples, staying inside int16
        // while changing from one position to the next, so a chunk cut at the wrong offset shows
        // up in the comparison.
        for (qint64 i = 0; i < count; ++i)
            s[size_t(i)] = qint16(i % 20011 - 10000);
        return s;
    }

    static QStringList wavFilesIn(const QString &dir)
    {
        // Lists only regular files matching *.wav, sorted by name.
        return QDir(dir).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    }

private slots:
    void headerBytes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rate");
        QTest::newRow("no samples") << 0 << 16000;
        QTest::newRow("5333 samples") << 5333 << 16000;
        QTest::newRow("other rate") << 3 << 44100;
    }
    // Checks the 44-byte header field by field: RIFF size 36 + data, fmt size 16, format 1 (PCM),
    // one channel, byte rate 2·rate, block align 2 and 16 bits. Then come the data size and the
    // samples in little-endian order.
    void headerBytes()
    {
        QFETCH(int, count);
        QFETCH(int, rate);
        const std::vector<qint16> samples = ramp(count);
        const QString file = path(QStringLiteral("h.wav"));
        writeWAV(samples, rate, file);
        const QByteArray b = readFile(file);
        QCOMPARE(b.size(), 44 + 2 * count);
        const char *p = b.constData();
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        QCOMPARE(qFromLittleEndian<quint32>(p + 4), quint32(36 + 2 * count));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint32>(p + 16), 16u);
        QCOMPARE(qFromLittleEndian<quint16>(p + 20), quint16(1));
        QCOMPARE(qFromLittleEndian<quint16>(p + 22), quint16(1));
        QCOMPARE(qFromLittleEndian<quint32>(p + 24), quint32(rate));
        QCOMPARE(qFromLittleEndian<quint32>(p + 28), quint32(2 * rate));
        QCOMPARE(qFromLittleEndian<quint16>(p + 32), quint16(2));
        QCOMPARE(qFromLittleEndian<quint16>(p + 34), quint16(16));
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        QCOMPARE(qFromLittleEndian<quint32>(p + 40), quint32(2 * count));
        for (int i = 0; i < count; ++i)
            QCOMPARE(qFromLittleEndian<qint16>(p + 44 + 2 * i), samples[size_t(i)]);
    }

    void fiveThousandSamplesMakeTheDocumentedFile()
    {
        const QString file = path(QStringLiteral("f.wav"));
        // For 5333 samples, 44 + 10666 = 10710 bytes, the RIFF size is 10710 − 8 = 10702, and the
        // byte rate is 16000 × 2 = 32000.
        writeWAV(ramp(5333), 16000, file);
        const QByteArray b = readFile(file);
        QCOMPARE(b.size(), 10710);
        QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 4), 10702u);
        QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 40), 10666u);
        QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 28), 32000u);
    }

    void writtenSamplesReadBackExactly()
    {
        std::vector<qint16> samples = ramp(1000);
        samples.insert(samples.end(), {32767, -32768, 1, -1, 0});
        const QString file = path(QStringLiteral("rt.wav"));
        // Removed first so an older file at this path cannot satisfy the check.
        QFile::remove(file);
        writeWAV(samples, 16000, file);
        writeWAV(samples, 16000, file); // replaces, never appends
        const WavFile wav = WavFile::open(file);
        QCOMPARE(wav.sampleRate(), 16000);
        QCOMPARE(wav.channels(), 1);
        QCOMPARE(wav.frameCount(), qint64(samples.size()));
        QCOMPARE(AudioChunker::readSamples(wav), samples);
    }

    void floatAndMultiChannelFilesAreRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<std::vector<qint16>>("expected");

        // Format 3 is IEEE float: one channel, 32 bits, six samples.
        QByteArray floats = header(3, 1, 16000, 32, 6 * 4);
        for (float x : {1.5f, -1.5f, 0.99999f, std::numeric_limits<float>::quiet_NaN(), 0.5f, -0.25f}) {
            char b[4];
            qToLittleEndian(x, b);
            floats.append(b, 4);
        }
        // Floats are clamped to ±1, scaled by 32767 and truncated toward zero. So 0.99999 gives
        // 32766.67 → 32766, 0.5 gives 16383.5 → 16383, −0.25 gives −8191.75 → −8191, and −1.5
        // gives −32767 rather than −32768. NaN reads as 32767.
        QTest::newRow("float clamped and truncated")
            << floats << std::vector<qint16>{32767, -32767, 32766, 32767, 16383, -8191};

        QByteArray stereo = header(1, 2, 16000, 16, 3 * 4);
        for (qint16 v : {100, -5, 200, -6, 300, -7}) {
            char b[2];
            qToLittleEndian(v, b);
            stereo.append(b, 2);
        }
        // Frames interleave the two channels; only the first channel's 100, 200, 300 are kept.
        QTest::newRow("stereo gives the first channel") << stereo << std::vector<qint16>{100, 200, 300};

        // A LIST chunk declaring 3 bytes is followed by 4, since RIFF pads odd-sized chunks to an
        // even length. The reader must skip that pad byte to find fmt.
        QByteArray withList = header(1, 1, 16000, 16, 4,
                                     QByteArray("LIST\x03\x00\x00\x00"
                                                "abc\x00",
                                                12));
        withList.append("\x01\x00\x02\x00", 4);
        QTest::newRow("extra chunk before fmt") << withList << std::vector<qint16>{1, 2};
    }
    void floatAndMultiChannelFilesAreRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(std::vector<qint16>, expected);
        const QString p = path(QStringLiteral("in.wav"));
        writeFile(p, file);
        QCOMPARE(AudioChunker::readSamples(WavFile::open(p)), expected);
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file"); // "<absent>" = no file at all
        QTest::addColumn<QString>("domain");
        QTest::addColumn<int>("code");

        // A valid 16-bit mono header with 8 data bytes, cut short below to make truncated files.
        const QByteArray ok = header(1, 1, 16000, 16, 8) + QByteArray(8, '\0');
        QTest::newRow("missing") << QByteArray("<absent>") << "WavFile" << int(WavFile::CannotOpen);
        QTest::newRow("empty") << QByteArray() << "WavFile" << int(WavFile::NotWav);
        QTest::newRow("text") << QByteArray("hello, this is not audio at all, not even close") << "WavFile"
                              << int(WavFile::NotWav);
        // 30 bytes stop inside the fmt chunk. 48 bytes keep the 44-byte header but only 4 of the 8
        // declared data bytes.
        QTest::newRow("header cut short") << ok.left(30) << "WavFile" << int(WavFile::Truncated);
        QTest::newRow("data cut short") << ok.left(48) << "WavFile" << int(WavFile::Truncated);
        QTest::newRow("no channels") << header(1, 0, 16000, 16, 0) << "WavFile" << int(WavFile::NotWav);
        QTest::newRow("zero rate") << header(1, 1, 0, 16, 0) << "WavFile" << int(WavFile::NotWav);
        // WavFile::open accepts A-law (format 6) and 24-bit PCM headers, so the refusal comes from
        // the chunker while reading samples, with code 2.
        QTest::newRow("a-law") << header(6, 1, 8000, 8, 4) + QByteArray(4, '\x55') << "AudioChunker" << 2;
        QTest::newRow("24-bit pcm") << header(1, 1, 16000, 24, 6) + QByteArray(6, '\0') << "AudioChunker" << 2;
    }
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, domain);
        QFETCH(int, code);
        const QString p = path(QStringLiteral("bad.wav"));
        QFile::remove(p);
        if (file != "<absent>")
            writeFile(p, file);
        try {
            AudioChunker::readSamples(WavFile::open(p));
            QFAIL("no error");
        } catch (const DomainError &e) {
            QCOMPARE(e.domain(), domain);
            QCOMPARE(e.code(), code);
            if (domain == QLatin1String("AudioChunker"))
                QCOMPARE(e.description(), QStringLiteral("Unsupported sample format"));
        }
        // The chunker passes the same errors on.
        QVERIFY_THROWS_EXCEPTION(DomainError, AudioChunker::split(p, 25, 2, 0));
    }

    void writeFailureIsReported()
    {
        const std::vector<qint16> samples = ramp(10);
        try {
            writeWAV(samples, 16000, path(QStringLiteral("no/such/folder/x.wav")));
            QFAIL("no error");
        } catch (const DomainError &e) {
            QCOMPARE(e.domain(), QStringLiteral("WavFile"));
            QCOMPARE(e.code(), int(WavFile::CannotWrite));
        }
        // A zero sample rate is refused on writing as well.
        QVERIFY_THROWS_EXCEPTION(DomainError, writeWAV(samples, 0, path(QStringLiteral("r.wav"))));
    }

    // Windows are 25 s long and start every 25 − 2 = 23 s: at 16 kHz, 400000 frames every 368000.
    // A recording is split only when longer than the 28 s minimum, so 448000 frames (exactly 28 s)
    // stays whole and 449000 is split.
    void split_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<double>("chunk");
        QTest::addColumn<double>("overlap");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<Windows>("windows"); // [start, end) frames; absent = not split
        QTest::addColumn<bool>("split");

        using W = Windows;
        QTest::newRow("28.0 s not split") << 16000 << qint64(448000) << 25.0 << 2.0 << 28.0 << W{} << false;
        QTest::newRow("28.0625 s in two")
            << 16000 << qint64(449000) << 25.0 << 2.0 << 28.0 << W{{0, 400000}, {368000, 449000}} << true;
        QTest::newRow("60 s in three") << 16000 << qint64(960000) << 25.0 << 2.0 << 28.0
                                       << W{{0, 400000}, {368000, 768000}, {736000, 960000}} << true;
        // 368000 + 400000 = 768000, so the second window ends on the last frame and no third
        // window holding only overlap is made.
        QTest::newRow("48 s ends exactly")
            << 16000 << qint64(768000) << 25.0 << 2.0 << 28.0 << W{{0, 400000}, {368000, 768000}} << true;
        // At 1000 Hz the chunk is 5 frames and the overlap 8. The windows then advance one frame
        // at a time until one reaches the end.
        QTest::newRow("overlap not smaller than chunk")
            << 1000 << qint64(7) << 0.005 << 0.008 << 0.0 << W{{0, 5}, {1, 6}, {2, 7}} << true;
        // A negative minimum splits even an empty recording, which answers an empty list rather
        // than no value.
        QTest::newRow("empty recording, no minimum") << 16000 << qint64(0) << 25.0 << 2.0 << -1.0 << W{} << true;
    }
    void split()
    {
        QFETCH(int, rate);
        QFETCH(qint64, frames);
        QFETCH(double, chunk);
        QFETCH(double, overlap);
        QFETCH(double, minimum);
        QFETCH(Windows, windows);
        QFETCH(bool, split);

        QTemporaryDir dir;
        // The dot inside the base name must survive into the chunk names: take.one-chunk0.wav.
        const QString input = QDir(dir.path()).filePath(QStringLiteral("take.one.wav"));
        const std::vector<qint16> samples = ramp(frames);
        writeWAV(samples, rate, input);
        const QByteArray original = readFile(input);

        const std::optional<QList<Chunk>> chunks = AudioChunker::split(input, chunk, overlap, minimum);
        QCOMPARE(chunks.has_value(), split);
        // Splitting must leave the input unchanged byte for byte.
        QCOMPARE(readFile(input), original);
        if (!split) {
            QCOMPARE(wavFilesIn(dir.path()), QStringList{QStringLiteral("take.one.wav")});
            return;
        }
        QCOMPARE(chunks->size(), windows.size());
        QStringList expectedFiles{QStringLiteral("take.one.wav")};
        for (qsizetype i = 0; i < windows.size(); ++i) {
            const auto [start, end] = windows.at(i);
            const Chunk &c = chunks->at(i);
            const QString name = QStringLiteral("take.one-chunk%1.wav").arg(i);
            expectedFiles << name;
            QCOMPARE(c.url, QDir(dir.path()).filePath(name));
            // Start and duration are frame counts divided by the rate: the second 60 s window
            // starts at 368000 / 16000 = 23 s.
            QCOMPARE(c.startSeconds, double(start) / rate);
            QCOMPARE(c.durationSeconds, double(end - start) / rate);
            const WavFile wav = WavFile::open(c.url);
            QCOMPARE(wav.sampleRate(), rate);
            const std::vector<qint16> expected(samples.begin() + start, samples.begin() + end);
            QVERIFY(AudioChunker::readSamples(wav) == expected);
        }
        expectedFiles.sort();
        QCOMPARE(wavFilesIn(dir.path()), expectedFiles);

        // cleanup deletes the chunk files and leaves the input in place.
        AudioChunker::cleanup(*chunks);
        QCOMPARE(wavFilesIn(dir.path()), QStringList{QStringLiteral("take.one.wav")});
        AudioChunker::cleanup(*chunks); // already gone: silent
    }

    void failedChunkWriteLeavesNoChunkBehind()
    {
        QTemporaryDir dir;
        const QString input = QDir(dir.path()).filePath(QStringLiteral("rec.wav"));
        // 60 s at 16 kHz makes three chunks, numbered 0 to 2.
        writeWAV(ramp(16000 * 60), 16000, input);
        // The third chunk's name is taken by a folder, so its write fails.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("rec-chunk2.wav")));
        try {
            AudioChunker::split(input, 25, 2, 28);
            QFAIL("no error");
        } catch (const DomainError &e) {
            QCOMPARE(e.code(), int(WavFile::CannotWrite));
        }
        // Chunks written before the failure are removed again, leaving only the input.
        QCOMPARE(TestSupport::filesIn(dir.path()), QStringList{QStringLiteral("rec.wav")});
    }
};

ORVINTA_TEST_MAIN(WavFileTest)
#include "tst_wavfile.moc"
