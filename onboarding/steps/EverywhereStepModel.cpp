#include "onboarding/steps/EverywhereStepModel.h"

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

const QList<EverywhereStepModel::Sample> &EverywhereStepModel::samples()
{
    // Application names and sample texts are data: shown as they are, in
    // every language.
    static const QList<Sample> list{
        {QStringLiteral("terminal"), QStringLiteral("Terminal"), srgb(0.047, 0.047, 0.059), srgb(0.133, 0.827, 0.659),
         QStringLiteral("$ git commit -m \"refactor audio pipeline for lower latency\""), true},
        {QStringLiteral("bubble.left.and.bubble.right.fill"), QStringLiteral("Slack"), srgb(0.169, 0.082, 0.255),
         srgb(0.91, 0.898, 0.937), QStringLiteral("hey team, pushing the release candidate for review in ~30 min"),
         false},
        {QStringLiteral("envelope.fill"), QStringLiteral("Mail"), srgb(0.102, 0.227, 0.439), srgb(0.91, 0.925, 0.957),
         QStringLiteral("Hi Maya, thanks for the kickoff notes \u2014 a few quick thoughts..."), false},
        {QStringLiteral("note.text"), QStringLiteral("Notes"), srgb(0.239, 0.18, 0.055), srgb(0.957, 0.925, 0.843),
         QStringLiteral("Call with Daniel \u2014 revisit the pricing tiers next week"), false},
        {QStringLiteral("paintpalette.fill"), QStringLiteral("Figma"), srgb(0.102, 0.102, 0.102),
         srgb(0.91, 0.91, 0.91), QStringLiteral("Onboarding v3 \u2014 hero, everywhere, permissions, hotkey, demo"),
         false},
        {QStringLiteral("chevron.left.forwardslash.chevron.right"), QStringLiteral("VS Code"),
         srgb(0.039, 0.059, 0.102), srgb(0.498, 0.82, 1.0),
         QStringLiteral("// parse whisper output and return final transcript string"), true},
    };
    return list;
}

EverywhereStepModel::EverywhereStepModel(Scheduler scheduler, QObject *parent)
    : QObject(parent), m_advance(scheduler ? std::move(scheduler) : timerScheduler(this))
{
}

QVariantList EverywhereStepModel::sampleList() const
{
    QVariantList list;
    for (const Sample &sample : samples())
        list << toMap(sample);
    return list;
}

QVariantMap EverywhereStepModel::current() const
{
    return toMap(samples().at(m_active));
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
    if (index >= 0 && index < samples().size())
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
        setActive((m_active + 1) % int(samples().size()));
        scheduleAdvance();
    });
}
