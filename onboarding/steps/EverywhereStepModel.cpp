#include "onboarding/steps/EverywhereStepModel.h"

#include "core/StringCatalog.h"

namespace {

QColor srgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(r), float(g), float(b));
}

QVariantMap toMap(const EverywhereStepModel::Sample &sample)
{
    return {{QStringLiteral("icon"), sample.icon},
            {QStringLiteral("name"), sample.name},
            {QStringLiteral("background"), sample.background},
            {QStringLiteral("foreground"), sample.foreground},
            {QStringLiteral("text"), sample.text},
            {QStringLiteral("monospaced"), sample.monospaced}};
}

} // namespace

QList<EverywhereStepModel::Sample> EverywhereStepModel::samples()
{
    // Kinds of application every Linux desktop has, named and dictated to
    // in the interface language: a user reads what they would say there.
    StringCatalog::ensureInstalled();
    return {
        {QStringLiteral("terminal"),
         //% "Terminal"
         qtTrId("onboarding.everywhere.app.terminal"), srgb(0.047, 0.047, 0.059), srgb(0.133, 0.827, 0.659),
         //% "$ git commit -m \"refactor audio pipeline for lower latency\""
         qtTrId("onboarding.everywhere.sample.terminal"), true},
        {QStringLiteral("bubble.left.and.bubble.right.fill"),
         //% "Chat"
         qtTrId("onboarding.everywhere.app.chat"), srgb(0.169, 0.082, 0.255), srgb(0.91, 0.898, 0.937),
         //% "hey team, pushing the release candidate for review in ~30 min"
         qtTrId("onboarding.everywhere.sample.chat"), false},
        {QStringLiteral("envelope.fill"),
         //% "Email"
         qtTrId("onboarding.everywhere.app.email"), srgb(0.102, 0.227, 0.439), srgb(0.91, 0.925, 0.957),
         //% "Hi Maya, thanks for the kickoff notes — a few quick thoughts..."
         qtTrId("onboarding.everywhere.sample.email"), false},
        {QStringLiteral("note.text"),
         //% "Text editor"
         qtTrId("onboarding.everywhere.app.textEditor"), srgb(0.239, 0.18, 0.055), srgb(0.957, 0.925, 0.843),
         //% "Call with Daniel — revisit the pricing tiers next week"
         qtTrId("onboarding.everywhere.sample.textEditor"), false},
        {QStringLiteral("globe"),
         //% "Browser"
         qtTrId("onboarding.everywhere.app.browser"), srgb(0.102, 0.102, 0.102), srgb(0.91, 0.91, 0.91),
         //% "Looks good to me — approving once the tests pass"
         qtTrId("onboarding.everywhere.sample.browser"), false},
        {QStringLiteral("chevron.left.forwardslash.chevron.right"),
         //% "Code editor"
         qtTrId("onboarding.everywhere.app.codeEditor"), srgb(0.039, 0.059, 0.102), srgb(0.498, 0.82, 1.0),
         //% "// parse whisper output and return final transcript string"
         qtTrId("onboarding.everywhere.sample.codeEditor"), true},
    };
}

EverywhereStepModel::EverywhereStepModel(Scheduler scheduler, QObject *parent)
    : QObject(parent), m_samples(samples()), m_advance(scheduler ? std::move(scheduler) : timerScheduler(this))
{
}

QVariantList EverywhereStepModel::sampleList() const
{
    QVariantList list;
    for (const Sample &sample : m_samples)
        list << toMap(sample);
    return list;
}

QVariantMap EverywhereStepModel::current() const
{
    return toMap(m_samples.at(m_active));
}

void EverywhereStepModel::setCycling(bool cycling)
{
    if (cycling == m_cycling)
        return;
    m_cycling = cycling;
    emit cyclingChanged();
    if (m_cycling)
        scheduleAdvance();
    else
        m_advance.cancel();
}

void EverywhereStepModel::select(int index)
{
    if (index >= 0 && index < m_samples.size())
        setActive(index);
}

void EverywhereStepModel::reset()
{
    setActive(0);
}

void EverywhereStepModel::setActive(int index)
{
    if (index == m_active)
        return;
    m_active = index;
    emit activeChanged();
}

void EverywhereStepModel::scheduleAdvance()
{
    m_advance.start(cycleMs, [this] {
        setActive((m_active + 1) % int(m_samples.size()));
        scheduleAdvance();
    });
}
