/*
 * Pure static formulas that the views and the tests call directly.
 */
#include "hud/HUDFormulas.h"

#include "engine/settings/Languages.h"

#include <QEasingCurve>
#include <QPointF>
#include <algorithm>

#include <QTimeZone>

#include <algorithm>
#include <cmath>

double HUDFormulas::barHeight(int index, double time, double level, bool animating)
{
    if (!animating)
        return 4;
    // The three waves' weights sum to 1, so |v| is at most 1, and a reaches 1 only when level is
    // at least 0.9.
    const double t = 1.2 * time;
    const double i = index;
    const double v =
        0.5 * std::sin(0.33 * i + 2.1 * t) + 0.3 * std::sin(0.77 * i + 3.7 * t) + 0.2 * std::sin(1.13 * i + 5.3 * t);
    const double a = (level + 0.1) * std::abs(v);
    // Heights run from 22 × 0.08 = 1.76 up to a cap of 22. For example, level 0 with v = 0.5 gives
    // a = 0.05, which is raised to 0.08, giving 1.76; level 0.9 with |v| = 1 gives a = 1, giving
    // 22.
    return a < 1 ? 22 * std::max(a, 0.08) : 22;
}

double HUDFormulas::easeOut(double progress)
{
    // The curve is built once, on first call: a cubic Bézier from (0,0) to (1,1) with control
    // points (0,0) and (0.58,1).
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.0, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
        return c;
    }();
    return curve.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

double HUDFormulas::referenceSeconds(const QDateTime &date)
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    // The result is negative for dates before the reference.
    return reference.msecsTo(date) / 1000.0;
}

QString HUDFormulas::routeBadgeText(const QString &targetLanguageCode, const QString &sourceLanguageCode)
{
    if (targetLanguageCode == TargetLanguage::offCode)
        return {};
    // The primary subtag, upper-cased: "pt-BR" gives "PT". So "auto" and "en-US" give "AUTO → EN".
    const auto primary = [](const QString &code) { return code.section(QLatin1Char('-'), 0, 0).toUpper(); };
    const QString source = sourceLanguageCode == QLatin1String("auto") ? QStringLiteral("AUTO")
                                                                       : primary(sourceLanguageCode);
    return source + QStringLiteral(" \u2192 ") + primary(targetLanguageCode);
}

QString HUDFormulas::elapsedText(const QDateTime &startedAt, const QDateTime &now)
{
    // Truncating division drops partial seconds, and a `now` before the start shows 00:00. For
    // example, 125 s gives "02:05" and 6000 s gives "100:00".
    const qint64 seconds = std::max<qint64>(0, startedAt.msecsTo(now) / 1000);
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
