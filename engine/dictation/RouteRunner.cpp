#include "engine/dictation/RouteRunner.h"

#include "engine/ai/AIInstructions.h"
#include "engine/ai/LanguageModelError.h"
#include "engine/ai/LocalLanguageModel.h"
#include "engine/dictation/DictationEnd.h"
#include "engine/dictation/DictationState.h"
#include "engine/dictation/DictationTexts.h"
#include "engine/delivery/TextInserter.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/Languages.h"
#include "engine/stats/DictationRecord.h"
#include "engine/transcription/ChunkedTranscriber.h"
#include "platform/LanguageRecognizer.h"
#include "platform/Logging.h"

#include <QPointer>

using Tone = DictationHUDState::NoticeTone;

namespace {

// The transcript goes out as it was said because its translation came back
// empty: the user is told, as on every way back to the untranslated text.
DictationOutcome untranslated()
{
    return DictationOutcome::withNotice(DictationTexts::hudTranslationEmpty(), Tone::Warn);
}

} // namespace

// One dictation on its way: the plan, the steps still to run, and the text
// they work on.
struct RouteRunner::Run {
    RouteValues values;
    RoutePlan plan;
    std::optional<FocusSnapshot> focus;
    QList<RouteStep> steps;
    // What the transcriber first wrote, and the text as the steps changed it.
    QString transcript;
    QString text;
    // How the delivery ends: a way back to the untranslated transcript says so.
    DictationOutcome outcome = DictationOutcome::done();

    void end(DictationEnd &end, const DictationOutcome &outcome) const { end.end(values.wav, outcome); }
};

RouteRunner::RouteRunner(Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

void RouteRunner::run(const RouteValues &values, const std::optional<FocusSnapshot> &focus)
{
    auto run = std::make_shared<Run>();
    run->values = values;
    run->plan = planRoute(values);
    run->focus = focus;
    run->steps = run->plan.steps;
    qCDebug(lcEngine) << "route" << routeName(run->plan.route);
    next(run);
}

void RouteRunner::next(const RunPtr &run)
{
    DictationEnd &end = m_services.end;
    if (run->steps.isEmpty()) {
        run->end(end, DictationOutcome::done());
        return;
    }
    const RouteStep step = run->steps.takeFirst();
    const RouteValues &v = run->values;
    switch (step) {
    case RouteStep::TranscribeToEnglish:
    case RouteStep::Transcribe: {
        const WhisperMode mode = step == RouteStep::Transcribe ? WhisperMode::Transcribe
                                                               : WhisperMode::TranslateToEnglish;
        runTranscriber(run, mode, [this, run](const QString &text) {
            if (text.isEmpty()) {
                run->end(m_services.end, DictationOutcome::done());
                return;
            }
            run->transcript = run->text = text;
            next(run);
        });
        return;
    }
    case RouteStep::Record:
        record(*run);
        next(run);
        return;
    case RouteStep::UnlessSpokenEnglish:
        if (resolveEnglishTargetSource(v.sourceCode, run->transcript) != QLatin1String("en"))
            run->steps = run->plan.ifNotEnglish;
        next(run);
        return;
    case RouteStep::EnglishByTranscriber:
        m_services.state.startTranscribing();
        runTranscriber(run, WhisperMode::TranslateToEnglish, [this, run](const QString &english) {
            if (!english.isEmpty())
                run->text = english;
            else
                run->outcome = untranslated();
            next(run);
        });
        return;
    case RouteStep::EnglishForModel:
        m_services.state.showTranslating(AppLanguage::nameInRunningText(v.target.localizedName()));
        runTranscriber(run, WhisperMode::TranslateToEnglish, [this, run](const QString &english) {
            if (english.isEmpty()) {
                // Nothing came of the first hop, but the speech was understood:
                // the transcript is better than silence, and the notice says
                // it is untranslated.
                deliverAndEnd(run, run->transcript, untranslated());
                return;
            }
            run->text = english;
            next(run);
        });
        return;
    case RouteStep::CleanUp:
        m_services.state.showCleaningUp();
        // The tone of this moment, not of the stop.
        streamModel(run, cleanupInstructions(m_services.settings.cleanupTone()));
        return;
    case RouteStep::TranslateWithModel:
        if (!run->plan.ifModelCannotRead.isEmpty() && !modelReads(run->text)) {
            qCInfo(lcEngine) << "the local model does not serve the spoken language: English first";
            fallBackThroughEnglish(run);
            return;
        }
        m_services.state.showTranslating(AppLanguage::nameInRunningText(v.target.localizedName()));
        streamModel(run, translateInstructions(v.target.displayName));
        return;
    case RouteStep::WhisperTranslation:
        m_services.state.startTranscribing();
        runTranscriber(run, WhisperMode::TranslateToEnglish,
                       [this, run](const QString &english) { whisperTranslation(run, english); });
        return;
    case RouteStep::Deliver: deliverAndEnd(run, run->text, run->outcome); return;
    }
}

void RouteRunner::keepTextsAtQuit(std::function<void(const QString &text)> keep)
{
    m_keepAtQuit = std::move(keep);
}

void RouteRunner::runTranscriber(const RunPtr &run, WhisperMode mode, std::function<void(const QString &)> onText)
{
    const RouteValues &v = run->values;
    m_transcribingWav = v.wav;
    transcribeChunked(m_services.transcriber, v.wav, mode, v.sourceCode, ChunkingPolicy::dictation())
        .then(this,
              [this, run, onText = std::move(onText)](QFuture<QString> done) {
                  m_transcribingWav.clear();
                  QString text;
                  try {
                      text = done.result();
                  } catch (const std::exception &e) {
                      qCWarning(lcEngine) << "transcription failed:" << e.what();
                      run->end(m_services.end, DictationOutcome::failed(DictationTexts::menuTranscriptionFailed(),
                                                                        DictationTexts::hudTranscriptionFailed()));
                      return;
                  }
                  if (m_keepAtQuit) {
                      keepAtQuit(run, text);
                      return;
                  }
                  onText(text);
              })
        .onCanceled(this, [this, run] {
            m_transcribingWav.clear();
            // Stopped on purpose (quitting, or a cancel): nothing to show and
            // nothing to keep.
            qCInfo(lcEngine) << "transcription cancelled";
            run->end(m_services.end, DictationOutcome::done());
        });
}

void RouteRunner::keepAtQuit(const RunPtr &run, const QString &text)
{
    // A step that made nothing of the text it had (a translation that came
    // back empty) leaves that text.
    const QString kept = text.isEmpty() ? run->text : text;
    if (run->transcript.isEmpty())
        run->transcript = kept;
    if (!kept.isEmpty()) {
        if (run->steps.contains(RouteStep::Record))
            record(*run);
        qCInfo(lcEngine) << "quitting: the dictation's text is kept instead of delivered";
        m_keepAtQuit(kept);
    }
    run->end(m_services.end, DictationOutcome::done());
}

void RouteRunner::record(const Run &run)
{
    DictationFacts facts;
    facts.audioSeconds = run.values.audioSeconds;
    facts.languageCode = run.values.sourceCode;
    facts.translated = run.plan.recordTranslated;
    facts.polished = run.plan.recordPolished;
    facts.usesModel = run.plan.recordUsesModel;
    facts.modelAvailable = m_services.languageModel.availability() == AIAvailabilityState::Available;
    recordDictation(m_services.stats, run.transcript, facts);
}

QString RouteRunner::resolveEnglishTargetSource(const QString &configured, const QString &transcript) const
{
    if (configured != QLatin1String("auto"))
        return configured;
    return m_services.recognizer.dominantLanguage(transcript).value_or(QStringLiteral("auto"));
}

bool RouteRunner::modelReads(const QString &text) const
{
    // A text the recogniser cannot place is put to the model as it is.
    const std::optional<QString> language = m_services.recognizer.dominantLanguage(text);
    return !language
           || LocalLanguageModel::isLanguageSupported(AIAvailabilityState::Available,
                                                      m_services.languageModel.supportedLanguageCodes(), *language);
}

void RouteRunner::fallBackThroughEnglish(const RunPtr &run)
{
    // Once per dictation: the steps end with the model again, and a model that
    // still cannot read its text must fail then rather than start over.
    run->steps = std::exchange(run->plan.ifModelCannotRead, {});
    next(run);
}

void RouteRunner::streamModel(const RunPtr &run, const QString &instructions)
{
    QPointer<RouteRunner> self(this);
    TextInserter *inserter = &m_services.inserter;
    auto stream = std::make_shared<TextInserter::Stream>(*inserter, run->values.mode, run->focus,
                                                         [self, inserter](const TextInserter::FocusNotice &notice) {
                                                             if (self)
                                                                 inserter->showFocusNotice(notice);
                                                         });
    // Quitting before the answer is whole leaves what a failed answer leaves.
    stream->keepSourceAtQuit(run->text);
    AIStream *answer = m_services.languageModel.startStream(instructions, run->text, this);

    auto anyText = std::make_shared<bool>(false);
    connect(answer, &AIStream::piece, this, [stream, anyText](const QString &piece) {
        if (!piece.isEmpty())
            stream->append(piece);
        if (!piece.trimmed().isEmpty())
            *anyText = true;
    });
    connect(answer, &AIStream::finished, this, [this, self, stream, answer, anyText, run] {
        answer->deleteLater();
        if (!*anyText) {
            // An answer that ended before it said anything (a stop marker
            // first) would deliver nothing: the source text goes instead, as
            // when the model fails before its first piece.
            qCWarning(lcEngine) << "the local model's answer held no text; delivering the source text";
            modelFailed(run, stream, AIFailureKind::other(DictationTexts::hudAIEmptyAnswer()));
            return;
        }
        // Ended once the text's way is decided, so a notice of the delivery
        // follows the HUD's progress without the HUD hiding in between.
        stream->finish([self, run] {
            if (self)
                run->end(self->m_services.end, DictationOutcome::done());
        });
    });
    connect(answer, &AIStream::failed, this, [this, stream, answer, run](const LanguageModelError &error) {
        answer->deleteLater();
        modelFailed(run, stream, classifyAIError(error));
    });
}

void RouteRunner::modelFailed(const RunPtr &run, const std::shared_ptr<TextInserter::Stream> &stream,
                              const AIFailureKind &kind)
{
    // The text the model was given is delivered rather than lost; when part
    // of the answer was already typed, the whole source text waits on the
    // clipboard and the notice says so.
    QPointer<RouteRunner> self(this);
    stream->fallBack(run->text, [self, run, kind](bool partlyTyped, KeyTyper::PasteKeys pasteKeys) {
        if (!self)
            return;
        if (partlyTyped)
            qCWarning(lcEngine) << "the local model failed after part of its answer was typed; the source text goes to "
                                   "the clipboard";
        const QString text = partlyTyped ? DictationTexts::hudAIFailureCopied(kind, pasteKeys)
                                         : DictationTexts::hudAIFailure(kind);
        run->end(self->m_services.end, DictationOutcome::withNotice(text, Tone::Warn));
    });
}

void RouteRunner::whisperTranslation(const RunPtr &run, const QString &english)
{
    if (!english.isEmpty()) {
        deliverAndEnd(run, english, DictationOutcome::withNotice(DictationTexts::hudWhisperTranslation(), Tone::Info));
    } else if (!run->transcript.isEmpty()) {
        // The translation came back empty although speech was recognised:
        // deliver what was said, and say it is untranslated.
        deliverAndEnd(run, run->transcript,
                      DictationOutcome::withNotice(DictationTexts::hudNotTranslated(), Tone::Warn));
    } else {
        run->end(m_services.end, DictationOutcome::withNotice(DictationTexts::hudNothingRecognized(), Tone::Warn));
    }
}

void RouteRunner::deliverAndEnd(const RunPtr &run, const QString &text, const DictationOutcome &outcome)
{
    if (text.isEmpty()) {
        run->end(m_services.end, outcome);
        return;
    }
    // Ended once the text's way is decided: a notice of the delivery ("Pasted
    // in …", "Couldn't switch back …") then takes the HUD over from the
    // progress pill, instead of following a HUD that has already hidden.
    QPointer<RouteRunner> self(this);
    m_services.inserter.insert(text, run->values.mode, run->focus, [self, run, outcome](TextInserter::RouteDecision) {
        if (self)
            run->end(self->m_services.end, outcome);
    });
}
