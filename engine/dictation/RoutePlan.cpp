/*
 * Turns the settings and the local model's state at a dictation's stop into fixed values, and
 * those values into a route plan: the route's letter, the ordered steps, the fallback step lists
 * and what the statistics record says. `atStop` reads the settings and the model once per stop.
 * `planRoute` uses only those values, so equal values always give equal plans. `routeName` and
 * `routeStepName` give short text names for a route and a step.
 */
#include "engine/dictation/RoutePlan.h"

#include "engine/ai/LocalLanguageModel.h"
#include "engine/settings/AppSettings.h"

namespace {

const QString english = QStringLiteral("en");
const QString automatic = QStringLiteral("auto");

} // namespace

RouteValues RouteValues::atStop(const QString &wav, double audioSeconds, const AppSettings &settings,
                                const LocalLanguageModel &languageModel)
{
    RouteValues v;
    v.wav = wav;
    v.audioSeconds = audioSeconds;
    // Typewriter only in auto-by-duration mode and below the threshold: with a threshold of 8, 5
    // seconds types and 8 seconds pastes, and any other insertion mode always pastes.
    const bool typewriter = settings.insertionMode() == InsertionMode::AutoByDuration
                            && audioSeconds < settings.typewriterThresholdSeconds();
    v.mode = typewriter ? TextInserter::ResolvedMode::Typewriter : TextInserter::ResolvedMode::Paste;
    v.target = TargetLanguage::lookup(settings.targetLanguageCode());
    v.sourceCode = settings.sourceLanguageCode();
    v.aiAvailable = languageModel.availability() == AIAvailabilityState::Available;
    // Cleanup needs the setting on, the model available and a tone other than Off.
    v.useCleanup = settings.aiCleanupEnabled() && v.aiAvailable && settings.cleanupTone() != CleanupTone::Off;
    // "auto" is never put to the model's language list.
    v.useAI = v.target.requiresAI && v.aiAvailable
              && (v.sourceCode == automatic || languageModel.isLanguageSupported(v.sourceCode));
    return v;
}

RoutePlan planRoute(const RouteValues &values)
{
    using S = RouteStep;
    RoutePlan plan;
    const bool englishTarget = values.target.code == english;

    // "auto" is not "en", so an automatic source without cleanup also takes route A, and the
    // transcriber's English is delivered whatever was spoken.
    if (englishTarget && values.sourceCode != english && !values.useCleanup) {
        plan.route = Route::A;
        plan.steps = {S::TranscribeToEnglish, S::Record, S::Deliver};
        plan.recordTranslated = true;
        return plan;
    }

    plan.steps = {S::Transcribe, S::Record};
    // Translated is recorded for every target but off, even where a later step ends up delivering
    // the untranslated transcript.
    plan.recordTranslated = values.target.code != TargetLanguage::offCode;
    plan.recordPolished = values.useCleanup;
    plan.recordUsesModel = values.useCleanup || values.useAI;
    // With cleanup on, the model's cleanup takes the place of plain delivery as the last step.
    const S finalStep = values.useCleanup ? S::CleanUp : S::Deliver;

    if (values.useAI) {
        plan.route = Route::D;
        plan.steps << S::TranslateWithModel;
        // When the model cannot read the transcript, the runner runs these instead: the
        // transcriber's English, then the model on that.
        plan.ifModelCannotRead = {S::EnglishForModel, S::TranslateWithModel};
    } else if (values.target.requiresAI) {
        // The model is needed but `useAI` is false: either it is unavailable, or it is available
        // but the source language is not on its list, so English goes first.
        if (!values.aiAvailable) {
            plan.route = Route::G;
            plan.steps << S::WhisperTranslation;
        } else {
            plan.route = Route::E;
            plan.steps << S::EnglishForModel << S::TranslateWithModel;
        }
    } else if (englishTarget) {
        if (values.sourceCode == automatic) {
            // Which of C and C2 only the transcript can tell.
            plan.route = values.useCleanup ? Route::C : Route::B;
            plan.steps << S::UnlessSpokenEnglish << finalStep;
            // Speech recognised as other than English is translated by the transcriber and
            // delivered, without cleanup.
            plan.ifNotEnglish = {S::EnglishByTranscriber, S::Deliver};
        } else if (values.sourceCode == english) {
            plan.route = values.useCleanup ? Route::C : Route::B;
            plan.steps << finalStep;
        } else {
            plan.route = Route::C2;
            plan.steps << S::EnglishByTranscriber << S::Deliver;
        }
    } else {
        plan.route = values.useCleanup ? Route::F : Route::B;
        plan.steps << finalStep;
    }
    return plan;
}

QString routeName(Route route)
{
    switch (route) {
    case Route::A: return QStringLiteral("A");
    case Route::B: return QStringLiteral("B");
    case Route::C: return QStringLiteral("C");
    case Route::C2: return QStringLiteral("C2");
    case Route::D: return QStringLiteral("D");
    case Route::E: return QStringLiteral("E");
    case Route::F: return QStringLiteral("F");
    case Route::G: return QStringLiteral("G");
    }
    // A value outside the listed routes gets an empty name.
    return QString();
}

QString routeStepName(RouteStep step)
{
    switch (step) {
    case RouteStep::TranscribeToEnglish: return QStringLiteral("transcribeToEnglish");
    case RouteStep::Transcribe: return QStringLiteral("transcribe");
    case RouteStep::Record: return QStringLiteral("record");
    case RouteStep::UnlessSpokenEnglish: return QStringLiteral("unlessSpokenEnglish");
    case RouteStep::EnglishByTranscriber: return QStringLiteral("englishByTranscriber");
    case RouteStep::EnglishForModel: return QStringLiteral("englishForModel");
    case RouteStep::CleanUp: return QStringLiteral("cleanUp");
    case RouteStep::TranslateWithModel: return QStringLiteral("translateWithModel");
    case RouteStep::WhisperTranslation: return QStringLiteral("whisperTranslation");
    case RouteStep::Deliver: return QStringLiteral("deliver");
    }
    // A value outside the listed steps gets an empty name.
    return QString();
}
