#include "TestSupport.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>

namespace TestSupport {

QString pactl(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool hasVirtualMicrophone()
{
    for (const QAudioDevice &d : QMediaDevices::audioInputs())
        if (d.id() == "virtmic")
            return true;
    return false;
}

MicrophonesRemoved::MicrophonesRemoved()
{
    const QString modules = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")});
    for (const QString &line : modules.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 3 && fields.at(1) == QLatin1String("module-remap-source"))
            m_removed.append({fields.at(0), fields.at(2)});
    }
    for (const auto &[id, args] : m_removed)
        pactl({QStringLiteral("unload-module"), id});
    m_ok = !m_removed.isEmpty() && QTest::qWaitFor([] { return QMediaDevices::audioInputs().isEmpty(); }, 5000);
}

MicrophonesRemoved::~MicrophonesRemoved()
{
    for (const auto &[id, args] : m_removed)
        pactl(QStringList{QStringLiteral("load-module"), QStringLiteral("module-remap-source")}
              + args.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    pactl({QStringLiteral("set-default-source"), QStringLiteral("virtmic")});
    if (!QTest::qWaitFor(hasVirtualMicrophone, 5000))
        qWarning("the virtual microphone did not come back");
}

} // namespace TestSupport
