#include "platform/SoundPlayer.h"

#include "platform/Logging.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>

#include <cmath>

namespace {

// Each start sound is a short chime of our own: one or two partials with an
// exponential decay, so no sound file from any platform is needed.
struct Voice {
    double frequency;   // Hz of the first partial
    double second;      // ratio of the second partial to the first (0 = none)
    double seconds;     // length
    double decay;       // per second
};

const QHash<QString, Voice> &voices()
{
    static const QHash<QString, Voice> table = {
        {QStringLiteral("Basso"), {110, 2.0, 0.45, 7}},
        {QStringLiteral("Blow"), {330, 1.5, 0.35, 9}},
        {QStringLiteral("Bottle"), {520, 1.0, 0.25, 14}},
        {QStringLiteral("Frog"), {180, 3.0, 0.20, 16}},
        {QStringLiteral("Funk"), {260, 1.26, 0.30, 12}},
        {QStringLiteral("Glass"), {1320, 2.76, 0.50, 8}},
        {QStringLiteral("Hero"), {440, 1.5, 0.55, 5}},
        {QStringLiteral("Morse"), {700, 0.0, 0.12, 20}},
        {QStringLiteral("Ping"), {1050, 2.0, 0.45, 9}},
        {QStringLiteral("Pop"), {400, 0.0, 0.08, 40}},
        {QStringLiteral("Purr"), {150, 1.01, 0.40, 8}},
        {QStringLiteral("Sosumi"), {880, 1.33, 0.35, 10}},
        {QStringLiteral("Submarine"), {620, 1.5, 0.60, 6}},
        {QStringLiteral("Tink"), {1760, 0.0, 0.15, 25}},
    };
    return table;
}

QByteArray synthesize(const Voice &v, int rate)
{
    const int frames = int(v.seconds * rate);
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double attack = std::min(1.0, t / 0.005);
        const double envelope = attack * std::exp(-v.decay * t);
        double s = std::sin(2 * M_PI * v.frequency * t);
        if (v.second > 0)
            s = 0.7 * s + 0.3 * std::sin(2 * M_PI * v.frequency * v.second * t);
        out[i] = qint16(std::lround(0.35 * 32767 * envelope * s));
    }
    return pcm;
}

class SynthSoundPlayer : public SoundPlayer
{
public:
    bool play(const QString &name) override
    {
        const auto it = voices().constFind(name);
        if (it == voices().constEnd())
            return false;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            qCDebug(lcPlatform) << "no audio output for the start sound";
            return true;
        }
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            format = device.preferredFormat();
        if (format.sampleFormat() != QAudioFormat::Int16 || format.channelCount() != 1) {
            qCDebug(lcPlatform) << "output device refuses 16-bit mono; no start sound";
            return true;
        }
        // Sink and buffer delete themselves once the chime has played.
        auto *buffer = new QBuffer;
        buffer->setData(synthesize(*it, format.sampleRate()));
        buffer->open(QIODevice::ReadOnly);
        auto *sink = new QAudioSink(device, format);
        buffer->setParent(sink);
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
            if (state == QAudio::IdleState) {
                // Stopped before it goes: Qt 6.4's PulseAudio sink runs events
                // while it is destroyed, and a feed request still queued for
                // an idle (not stopped) sink then writes to its closed stream.
                sink->stop();
            }
            if (state == QAudio::IdleState || state == QAudio::StoppedState)
                sink->deleteLater();
        });
        sink->start(buffer);
        return true;
    }
};

} // namespace

std::unique_ptr<SoundPlayer> SoundPlayer::create()
{
    return std::make_unique<SynthSoundPlayer>();
}
