#pragma once
#include "engine/dictation/RoutePlan.h"
#include "engine/delivery/FocusSnapshot.h"
#include "engine/delivery/TextInserter.h"
#include "engine/transcription/WhisperRunner.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct AIFailureKind;

class AppSettings;
class DictationEnd;
struct DictationOutcome;
class DictationState;
class LanguageRecognizer;
class LocalLanguageModel;
class StatsStore;
class TextInserter;

// Carries a stopped recording along its route plan to the delivered text:
// the transcriber runs, the local model's streams, the fallbacks and their
// notices, and the statistics record. Every route ends through DictationEnd.
// GUI thread; only the transcriber and the typing leave it.
class RouteRunner : public QObject
{
    Q_OBJECT

public:
    // They must outlive the runner.
    struct Services {
        AppSettings &settings;
        DictationState &state;
        TextInserter &inserter;
        StatsStore &stats;
        LocalLanguageModel &languageModel;
        LanguageRecognizer &recognizer;
        DictationEnd &end;
        const WhisperRunner &transcriber;
    };

    explicit RouteRunner(Services services, QObject *parent = nullptr);

    // Runs the route for `values`, delivering into the application that had
    // the focus when recording began (`focus`).
    void run(const RouteValues &values, const std::optional<FocusSnapshot> &focus);

    // The application quits: from now on a run that gets a text from the
    // transcriber hands it to `keep` (the transcript, or what the step made
    // of it) and ends there, without the local model or the delivery, which
    // the quit would cut short.
    void keepTextsAtQuit(std::function<void(const QString &text)> keep);
    // The recording of the run waiting for the transcriber; empty when none.
    QString transcribingWav() const { return m_transcribingWav; }

private:
    struct Run;
    using RunPtr = std::shared_ptr<Run>;

    // Where an English-target dictation's speech came from: the configured
    // language, or the one recognised in the transcript ("auto" when none).
    QString resolveEnglishTargetSource(const QString &configured, const QString &transcript) const;

    void next(const RunPtr &run);
    void runTranscriber(const RunPtr &run, WhisperMode mode, std::function<void(const QString &)> onText);
    void record(const Run &run);
    // The end of a run at quit, with the text its transcriber step gave.
    void keepAtQuit(const RunPtr &run, const QString &text);
    // Whether the local model serves the language the recogniser finds in `text`.
    bool modelReads(const QString &text) const;
    // The plan's way around a language the model cannot read: English by the
    // transcriber, then the model from there.
    void fallBackThroughEnglish(const RunPtr &run);
    // Streams the model's answer for the run's text into the application.
    void streamModel(const RunPtr &run, const QString &instructions);
    // The model failed, or its answer held no text: nothing of the source is lost.
    void modelFailed(const RunPtr &run, const std::shared_ptr<TextInserter::Stream> &stream, const AIFailureKind &kind);
    void whisperTranslation(const RunPtr &run, const QString &english);
    // Delivers `text` (when there is any), then ends the dictation.
    void deliverAndEnd(const RunPtr &run, const QString &text, const DictationOutcome &outcome);

    Services m_services;
    std::function<void(const QString &)> m_keepAtQuit;
    QString m_transcribingWav;
};
