#pragma once
#include "engine/transcription/WhisperRunner.h"

#include <QObject>
#include <QString>

#include <functional>

class LocalLanguageModel;
class ModelStore;

// Pays the first-run costs in the background right after start-up: one run
// of the transcriber over a third of a second of silence (loading the
// model), and one short request to the local language model. The transcriber
// is warmed at most once per process and never retried after a failure; while
// the model is still missing the warm-up waits for the download to call
// kickWhisperOnce() again. Each step prints a "[warmup]" line.
class Warmup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool didWhisperWarmup READ didWhisperWarmup NOTIFY didWhisperWarmupChanged)

public:
    using Print = std::function<void(const QString &line)>;

    // Samples of silence in the warm-up WAV: one third of a second at 16 kHz.
    static constexpr int silenceSamples = 5333;
    static constexpr int sampleRate = 16000;

    // `store` and `languageModel` must outlive the warm-up. `print` receives
    // each line; by default it goes to standard output.
    Warmup(ModelStore &store, LocalLanguageModel &languageModel, Print print = Print(), QObject *parent = nullptr);

    // At start-up: the transcriber (when the model is there) and the local model.
    void primeAll(const WhisperRunner &whisper);
    // Starts the transcriber's warm-up unless it was started before or the
    // model is not ready yet.
    void kickWhisperOnce(const WhisperRunner &whisper);

    // True after the first successful transcriber run; never false again.
    bool didWhisperWarmup() const { return m_didWhisperWarmup; }
    // The guide's demo is a successful run too.
    void markWhisperWarm();

signals:
    void didWhisperWarmupChanged();
    // The end of each warm-up, for whoever waits on it.
    void whisperPrimed(bool ok);
    void languageModelPrimed(bool ok);

private:
    void primeWhisper(const WhisperRunner &whisper);
    void primeLanguageModel();

    ModelStore &m_store;
    LocalLanguageModel &m_languageModel;
    Print m_print;
    bool m_kickedWhisper = false;
    bool m_didWhisperWarmup = false;
};
