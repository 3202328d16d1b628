/*
 * Reads a WAV recording as 16-bit samples of its first channel and writes fixed-length,
 * overlapping windows of them as separate WAV files next to the input. split() holds the whole
 * recording in memory, moves a window forward by the chunk length minus the overlap until one
 * window reaches the end, and answers the chunk list. cleanup() deletes the files of such a list.
 */
#include "engine/audio/AudioChunker.h"

#include "core/DomainError.h"
#include "engine/audio/WavFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>

std::vector<qint16> AudioChunker::readSamples(const WavFile &file)
{
    const WavFile::SampleFormat format = file.sampleFormat();
    if (format == WavFile::SampleFormat::Other)
        throw DomainError(errorDomain, 2, QStringLiteral("Unsupported sample format"));

    const QByteArray bytes = file.readAllFrames();
    const qint64 frames = file.frameCount();
    // Only the first sample of each frame is read, so the other channels are skipped. For example,
    // stereo float has an 8-byte stride.
    const int stride = file.channels() * (format == WavFile::SampleFormat::Int16 ? 2 : 4);
    std::vector<qint16> samples(static_cast<size_t>(frames));
    const char *p = bytes.constData();
    if (format == WavFile::SampleFormat::Int16) {
        for (qint64 i = 0; i < frames; ++i)
            samples[size_t(i)] = qFromLittleEndian<qint16>(p + i * stride);
    } else {
        for (qint64 i = 0; i < frames; ++i) {
            float x = qFromLittleEndian<float>(p + i * stride);
            // NaN becomes positive full scale, and values outside [-1, 1] are clipped. 1.0 gives
            // 32767 and -1.0 gives -32767, so float input never yields -32768.
            x = std::isnan(x) ? 1.0f : std::clamp(x, -1.0f, 1.0f);
            samples[size_t(i)] = qint16(x * 32767.0f); // truncates toward zero
        }
    }
    return samples;
}

std::optional<QList<AudioChunker::Chunk>> AudioChunker::split(const QString &url, double chunkSeconds,
                                                              double overlapSeconds, double minDurationSeconds)
{
    const WavFile file = WavFile::open(url);
    const double rate = file.sampleRate();
    // Equal counts as too short: a 30 s recording with a minimum of 30 is not split.
    if (minDurationSeconds >= file.durationSeconds())
        return std::nullopt;

    const std::vector<qint16> samples = readSamples(file);
    const qint64 n = qint64(samples.size());
    // A window shorter than one frame would never move forward through the
    // recording; one frame is the least that makes progress.
    const qint64 chunkFrames = std::max<qint64>(qint64(chunkSeconds * rate), 1);
    const qint64 overlapFrames = qint64(overlapSeconds * rate);
    // For example, at 16000 Hz, 30 s windows with 2 s of overlap are 480000 frames long and start
    // every 448000 frames. An overlap as long as the window still advances one frame.
    const qint64 stride = std::max<qint64>(chunkFrames - overlapFrames, 1);

    const QFileInfo input(url);
    const QString base = input.completeBaseName();
    const QDir folder = input.dir();

    QList<Chunk> chunks;
    // No samples gives an empty list rather than nullopt, and no file is written.
    if (n == 0)
        return chunks;
    for (qint64 start = 0, i = 0;; start += stride, ++i) {
        // The last window is cut off at the end of the recording.
        const qint64 end = std::min(start + chunkFrames, n);
        const QString chunkUrl = folder.filePath(QStringLiteral("%1-chunk%2.wav").arg(base).arg(i));
        try {
            writeWAV(std::span(samples).subspan(size_t(start), size_t(end - start)), int(rate), chunkUrl);
        } catch (...) {
            // The caller never learns of chunks written before the failure, so
            // they would stay on disk holding the user's speech.
            cleanup(chunks);
            QFile::remove(chunkUrl);
            throw;
        }
        chunks.append({chunkUrl, double(start) / rate, double(end - start) / rate});
        // For example, with n = 1000000 and the numbers above, windows start at 0, 448000 and
        // 896000. The third window reaches the end, so it is the last.
        if (start + chunkFrames >= n)
            break;
    }
    return chunks;
}

void AudioChunker::cleanup(const QList<Chunk> &chunks)
{
    for (const Chunk &chunk : chunks)
        QFile::remove(chunk.url);
}
