#pragma once
#include <QList>
#include <QString>

#include <optional>
#include <vector>

class WavFile;

// Cuts a long recording into overlapping chunk files so the transcriber runs
// on pieces of bounded length, and removes them again. Fixed windows with a
// fixed stride: no search for silence. Every call blocks its thread and keeps
// no state.
class AudioChunker
{
public:
    AudioChunker() = delete;

    static inline const QString errorDomain = QStringLiteral("AudioChunker");

    struct Chunk {
        QString url;            // the chunk's WAV file
        double startSeconds;    // where it starts in the recording
        double durationSeconds; // its length
        bool operator==(const Chunk &) const = default;
    };

    // The first channel of every frame as 16-bit samples; float samples are
    // clamped to [-1, 1] and scaled by 32767. Throws DomainError "AudioChunker"
    // 2 ("Unsupported sample format") for any other format, and the file's own
    // errors unchanged.
    static std::vector<qint16> readSamples(const WavFile &file);

    // Absent when the recording is not longer than `minDurationSeconds`.
    // Otherwise writes windows of `chunkSeconds` that overlap by
    // `overlapSeconds` beside the input as "<base>-chunk<i>.wav" (i from 0) and
    // answers them in order; the last one is the first window that reaches the
    // end. Throws the reader's and writer's errors; chunk files written before
    // a failing write are removed first, so a throw leaves no chunk behind.
    static std::optional<QList<Chunk>> split(const QString &url, double chunkSeconds, double overlapSeconds,
                                             double minDurationSeconds);

    // Deletes each chunk's file; files already gone are no error.
    static void cleanup(const QList<Chunk> &chunks);
};
