#pragma once
#include "engine/transcription/WhisperRunner.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <optional>

// Transcribes a recording of any length through `runner`. Up to
// `minDurationSeconds` it is one run on the whole file; longer recordings are
// cut into overlapping chunks (AudioChunker) that are transcribed strictly one
// after another, each primed with the tail of the previous chunk's text, and
// the texts are joined without the words repeated in the overlaps. Timing lines
// starting with "ORVINTA_PERF" and the line of a failed split go to standard
// output.
//
// Call it on the GUI thread: the decisions between the steps, the merging and
// the clean-up run there; the split and the transcriber runs go to the worker
// pool. The future finishes with the transcript or the first failing run's
// error (WhisperError, ProcessLaunchError); a failing split is never passed
// on, the whole file is transcribed instead. The recording itself is left
// untouched, and every chunk file is gone by the time the future finishes.
// The app cuts every recording by one policy (ChunkingPolicy::dictation()).
//
// Cancelling `cancel` (or cancelRunningTranscriptions(), which quitting calls)
// kills the running child, starts no further run, removes the chunk files and
// finishes the future as cancelled, with no result and no error.
QFuture<QString> transcribeChunked(const WhisperRunner &runner, const QString &url, WhisperMode mode,
                                   const QString &language, double chunkSeconds, double overlapSeconds,
                                   double minDurationSeconds, const CancelToken &cancel = CancelToken());

// How a recording is cut: windows of `chunkSeconds` overlapping by
// `overlapSeconds`, once it is longer than `minChunkingSeconds`.
struct ChunkingPolicy {
    double chunkSeconds;
    double overlapSeconds;
    double minChunkingSeconds;

    // Dictation's, which the guide's demo shares so that it hears as a
    // dictation does: windows short enough for the transcriber to stay fast,
    // overlaps long enough to hold a word cut at the edge.
    static constexpr ChunkingPolicy dictation() { return {25, 2, 28}; }
};

inline QFuture<QString> transcribeChunked(const WhisperRunner &runner, const QString &url, WhisperMode mode,
                                          const QString &language, const ChunkingPolicy &policy,
                                          const CancelToken &cancel = CancelToken())
{
    return transcribeChunked(runner, url, mode, language, policy.chunkSeconds, policy.overlapSeconds,
                             policy.minChunkingSeconds, cancel);
}

// The prompt for the chunk after one whose text is `text`: its last 600
// characters, starting at a word boundary; absent when nothing is left.
std::optional<QString> promptTail(const QString &text);

// Joins two consecutive chunk texts, dropping from `b` the longest run of up
// to 20 opening words that repeats the end of `a` (compared without case and
// surrounding punctuation).
QString mergeOverlap(const QString &a, const QString &b);

// Folds all chunk texts together with mergeOverlap, in order.
QString mergeTranscripts(const QStringList &texts);
