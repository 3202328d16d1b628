#pragma once
#include "engine/delivery/TextInserter.h"
#include "engine/settings/Languages.h"

#include <QList>
#include <QString>

class AppSettings;
class LocalLanguageModel;

// The values one dictation is processed with, fixed once at its stop.
struct RouteValues {
    QString wav;
    double audioSeconds = 0;
    TextInserter::ResolvedMode mode = TextInserter::ResolvedMode::Paste;
    TargetLanguage target;
    QString sourceCode;
    bool aiAvailable = false;
    bool useCleanup = false;
    bool useAI = false;

    // The settings and the local model's state at the stop.
    static RouteValues atStop(const QString &wav, double audioSeconds, const AppSettings &settings,
                              const LocalLanguageModel &languageModel);
};

// The ways a dictation can go, by the design's letters.
enum class Route {
    A,  // English wanted, not from English speech: the transcriber translates
    B,  // the transcript as it is
    C,  // English wanted with cleanup: English speech is cleaned up
    C2, // English wanted with cleanup, from other speech: the transcriber translates
    D,  // the local model translates the transcript
    E,  // the transcriber translates to English, the local model from there
    F,  // the local model cleans the transcript up
    G,  // the model is needed but unavailable: the transcriber's English
};

// One step of a route. Steps run in order on one text, which starts as what
// the transcriber wrote.
enum class RouteStep {
    // The transcriber's English of the speech. Nothing heard ends the
    // dictation quietly.
    TranscribeToEnglish,
    // The transcriber's text of the speech in its language. Nothing heard
    // ends the dictation quietly.
    Transcribe,
    // The statistics record of what the transcriber wrote.
    Record,
    // Speech the recogniser does not take for English goes on with the
    // plan's `ifNotEnglish` steps instead.
    UnlessSpokenEnglish,
    // The transcriber's English of the speech replaces the text; nothing back
    // keeps the transcript.
    EnglishByTranscriber,
    // The transcriber's English of the speech, for the model to translate;
    // nothing back delivers the transcript and ends.
    EnglishForModel,
    // The local model cleans the text up, straight into the application.
    CleanUp,
    // The local model translates the text, straight into the application.
    // A text in a language the model does not serve, or the model refusing
    // the language before its first piece, goes on with the plan's
    // `ifModelCannotRead` steps, when there are any, once per dictation.
    TranslateWithModel,
    // The transcriber's English of the speech in place of the model's
    // translation, with a notice that says so; ends the dictation.
    WhisperTranslation,
    // The text into the application in front; ends the dictation.
    Deliver,
};

struct RoutePlan {
    Route route = Route::B;
    QList<RouteStep> steps;
    QList<RouteStep> ifNotEnglish;
    QList<RouteStep> ifModelCannotRead;

    // What the statistics record says of the route.
    bool recordTranslated = false;
    bool recordPolished = false;
    // Whether the local model was meant to take part.
    bool recordUsesModel = false;

    friend bool operator==(const RoutePlan &, const RoutePlan &) = default;
};

// The route for `values`; a pure function of them.
RoutePlan planRoute(const RouteValues &values);

QString routeName(Route route);
QString routeStepName(RouteStep step);
