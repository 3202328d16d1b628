/*
 * Checks that planRoute turns the values fixed when a dictation stops into a route name, an
 * ordered list of steps, two alternate tails and three record flags. Each row of plan_data sets
 * the target, the source code, whether the model is available, and the cleanup and AI choices. It
 * then expects the route letter, the step names, the ifNotEnglish and ifModelCannotRead tails, and
 * the record flags. The steps helper turns each step list into one space-joined string, so a whole
 * plan compares as plain text. A second test builds two values that differ only outside the
 * languages and the model flags, and requires equal plans.
 */
#include "TestSupport.h"

#include "engine/dictation/RoutePlan.h"

// Every way a dictation can go, decided from the values fixed at the stop.
class RoutePlanTest : public QObject
{
    Q_OBJECT

    static QString steps(const QList<RouteStep> &list)
    {
        // Names are joined with single spaces in list order. An empty list gives an empty string,
        // which is how the rows spell "no alternate tail".
        QStringList names;
        for (RouteStep step : list)
            names << routeStepName(step);
        return names.join(QLatin1Char(' '));
    }

private slots:
    // One row per route and per variant of it. Every RouteValues field that a row does not set
    // keeps its default.
    void plan_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("aiAvailable");
        QTest::addColumn<bool>("useCleanup");
        QTest::addColumn<bool>("useAI");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("ifNotEnglish");
        QTest::addColumn<QString>("ifModelCannotRead");
        // Written as translated/polished/usesModel, each 0 or 1, in the same order plan() formats
        // them. For example, "1/0/1" means translated, not polished, uses the model.
        QTest::addColumn<QString>("record"); // translated/polished/usesModel

        // Every route except A starts with these two steps. A starts with transcribeToEnglish in
        // place of transcribe.
        const QString plain = QStringLiteral("transcribe record");
        QTest::newRow("off: the transcript") << "off"
                                             << "auto" << false << false << false << "B" << plain + " deliver"
                                             << ""
                                             << ""
                                             << "0/0/0";
        // A model that is up changes nothing while the target is off and no cleanup is asked for:
        // route B again, with all flags 0.
        QTest::newRow("off, model up, no cleanup") << "off"
                                                   << "de" << true << false << false << "B" << plain + " deliver"
                                                   << ""
                                                   << ""
                                                   << "0/0/0";
        // Cleanup with the model available and no target ends in cleanUp instead of deliver, and
        // records polished and usesModel.
        QTest::newRow("F: cleanup") << "off"
                                    << "auto" << true << true << false << "F" << plain + " cleanUp"
                                    << ""
                                    << ""
                                    << "0/1/1";
        // An English target with an automatic source takes A even without the model. The
        // transcriber's English is recorded as translated.
        QTest::newRow("A: English from any speech") << "en"
                                                    << "auto" << false << false << false << "A"
                                                    << "transcribeToEnglish record deliver"
                                                    << ""
                                                    << ""
                                                    << "1/0/0";
        QTest::newRow("A: English from German") << "en"
                                                << "de" << true << false << false << "A"
                                                << "transcribeToEnglish record deliver"
                                                << ""
                                                << ""
                                                << "1/0/0";
        // English spoken to an English target is B with no translating step, yet the record still
        // says translated.
        QTest::newRow("B: English from English") << "en"
                                                 << "en" << true << false << false << "B" << plain + " deliver"
                                                 << ""
                                                 << ""
                                                 << "1/0/0";
        QTest::newRow("C: English speech cleaned up") << "en"
                                                      << "en" << true << true << false << "C" << plain + " cleanUp"
                                                      << ""
                                                      << ""
                                                      << "1/1/1";
        // With an automatic source, the plan carries an unlessSpokenEnglish step before cleanUp.
        // Its ifNotEnglish tail hands the text to englishByTranscriber and then delivers.
        QTest::newRow("C or C2: the transcript's language decides")
            << "en"
            << "auto" << true << true << false << "C" << plain + " unlessSpokenEnglish cleanUp"
            << "englishByTranscriber deliver"
            << ""
            << "1/1/1";
        QTest::newRow("C2: French speech, English by the transcriber")
            << "en"
            << "fr" << true << true << false << "C2" << plain + " englishByTranscriber deliver"
            << ""
            << ""
            << "1/1/1";
        // useAI with the model up gives D, ending in translateWithModel. The ifModelCannotRead
        // tail goes through englishForModel first.
        QTest::newRow("D: the model translates")
            << "es"
            << "de" << true << false << true << "D" << plain + " translateWithModel"
            << ""
            << "englishForModel translateWithModel"
            << "1/0/1";
        QTest::newRow("D: automatic source") << "es"
                                             << "auto" << true << false << true << "D" << plain + " translateWithModel"
                                             << ""
                                             << "englishForModel translateWithModel"
                                             << "1/0/1";
        // Cleanup asked for on D adds no step of its own; it only sets recordPolished, as the
        // 1/1/1 shows.
        QTest::newRow("D: cleanup asked for too")
            << "ja"
            << "de" << true << true << true << "D" << plain + " translateWithModel"
            << ""
            << "englishForModel translateWithModel"
            << "1/1/1";
        // A Russian source with useAI off but the model available expects E. E goes through
        // English and then the model, while recording usesModel as 0.
        QTest::newRow("E: the model cannot read the source")
            << "es"
            << "ru" << true << false << false << "E" << plain + " englishForModel translateWithModel"
            << ""
            << ""
            << "1/0/0";
        // With the model unavailable, a non-English target falls to G, where the transcriber's own
        // translation is the last step.
        QTest::newRow("G: the model is unavailable")
            << "es"
            << "de" << false << false << false << "G" << plain + " whisperTranslation"
            << ""
            << ""
            << "1/0/0";
    }
    void plan()
    {
        QFETCH(QString, target);
        QFETCH(QString, source);
        QFETCH(bool, aiAvailable);
        QFETCH(bool, useCleanup);
        QFETCH(bool, useAI);
        QFETCH(QString, route);
        QFETCH(QString, steps);
        QFETCH(QString, ifNotEnglish);
        QFETCH(QString, ifModelCannotRead);
        QFETCH(QString, record);

        // Only these fields are filled in; the wav, audio length and mode keep their defaults
        // here.
        RouteValues values;
        values.target = TargetLanguage::lookup(target);
        // Confirms that lookup returned the language the row names, so a bad code fails here and
        // not later as a wrong route.
        QCOMPARE(values.target.code, target);
        values.sourceCode = source;
        values.aiAvailable = aiAvailable;
        values.useCleanup = useCleanup;
        values.useAI = useAI;

        const RoutePlan plan = planRoute(values);
        // Each part of the plan is compared separately, so a failure names the part that differs.
        QCOMPARE(routeName(plan.route), route);
        QCOMPARE(this->steps(plan.steps), steps);
        QCOMPARE(this->steps(plan.ifNotEnglish), ifNotEnglish);
        QCOMPARE(this->steps(plan.ifModelCannotRead), ifModelCannotRead);
        // The three booleans are formatted in the same order as the record column.
        QCOMPARE(QStringLiteral("%1/%2/%3")
                     .arg(int(plan.recordTranslated))
                     .arg(int(plan.recordPolished))
                     .arg(int(plan.recordUsesModel)),
                 record);
    }

    // The delivery mode and the recording play no part in the route.
    void onlyTheLanguagesAndTheModelDecide()
    {
        // With this target and source and both model flags on, this is route D of the table above.
        RouteValues a;
        a.target = TargetLanguage::lookup(QStringLiteral("es"));
        a.sourceCode = QStringLiteral("de");
        a.aiAvailable = a.useAI = true;
        // b is a copy of a that changes only the recording file, its length and the delivery mode.
        // QCOMPARE then needs the two RoutePlans to compare equal as a whole.
        RouteValues b = a;
        b.wav = QStringLiteral("/tmp/x.wav");
        b.audioSeconds = 40;
        b.mode = TextInserter::ResolvedMode::Typewriter;
        QCOMPARE(planRoute(a), planRoute(b));
    }
};

ORVINTA_TEST_MAIN(RoutePlanTest)
#include "tst_routeplan.moc"
