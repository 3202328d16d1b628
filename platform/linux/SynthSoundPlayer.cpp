#include "platform/SoundPlayer.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"

#include <QByteArray>
#include <QHash>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// Each start sound is a short chime of our own: one or two partials with an
// exponential decay, so no sound file from any platform is needed.
struct Voice {
    double frequency; // Hz of the first partial
    double second;    // ratio of the second partial to the first (0 = none)
    double seconds;   // length
    double decay;     // per second
};

const QHash<QString, Voice> &voices()
{
    static const QHash<QString, Voice> table = {
        {QStringLiteral("Basso"), {110, 2.0, 0.45, 7}},     {QStringLiteral("Blow"), {330, 1.5, 0.35, 9}},
        {QStringLiteral("Bottle"), {520, 1.0, 0.25, 14}},   {QStringLiteral("Frog"), {180, 3.0, 0.20, 16}},
        {QStringLiteral("Funk"), {260, 1.26, 0.30, 12}},    {QStringLiteral("Glass"), {1320, 2.76, 0.50, 8}},
        {QStringLiteral("Hero"), {440, 1.5, 0.55, 5}},      {QStringLiteral("Morse"), {700, 0.0, 0.12, 20}},
        {QStringLiteral("Ping"), {1050, 2.0, 0.45, 9}},     {QStringLiteral("Pop"), {400, 0.0, 0.08, 40}},
        {QStringLiteral("Purr"), {150, 1.01, 0.40, 8}},     {QStringLiteral("Sosumi"), {880, 1.33, 0.35, 10}},
        {QStringLiteral("Submarine"), {620, 1.5, 0.60, 6}}, {QStringLiteral("Tink"), {1760, 0.0, 0.15, 25}},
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

// Chimes are played by one worker thread through the sound server's simple
// blocking API. Qt Multimedia's PulseAudio sink in Qt 6.4 can abort the
// process when a finished sink is deleted while its feed timer is still
// queued, so no QAudioSink is used for these short sounds.
class SynthSoundPlayer : public SoundPlayer
{
public:
    SynthSoundPlayer() : m_worker([this] { run(); }) { logPlatformObjectMade("SynthSoundPlayer"); }

    ~SynthSoundPlayer() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
        }
        m_wake.notify_all();
        m_worker.join();
    }

    bool play(const QString &name) override
    {
        const auto it = voices().constFind(name);
        if (it == voices().constEnd())
            return false;
        {
            std::lock_guard lock(m_mutex);
            // A chime lasts well under a second; one waiting behind the one
            // playing is enough, older requests are stale.
            if (m_queue.size() >= 1)
                m_queue.clear();
            m_queue.push_back(*it);
        }
        m_wake.notify_one();
        return true;
    }

private:
    static constexpr int rate = 44100;

    void run()
    {
        for (;;) {
            Voice voice;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_stopping)
                    return;
                voice = m_queue.front();
                m_queue.pop_front();
            }
            playNow(voice);
        }
    }

    static void playNow(const Voice &voice)
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, rate, 1};
        int error = 0;
        pa_simple *stream = pa_simple_new(nullptr, "Orvinta", PA_STREAM_PLAYBACK, nullptr, "start sound", &spec,
                                          nullptr, nullptr, &error);
        if (!stream) {
            qCDebug(lcPlatform) << "no audio output for the start sound:" << pa_strerror(error);
            return;
        }
        const QByteArray pcm = synthesize(voice, rate);
        if (pa_simple_write(stream, pcm.constData(), size_t(pcm.size()), &error) < 0
            || pa_simple_drain(stream, &error) < 0)
            qCDebug(lcPlatform) << "start sound cut short:" << pa_strerror(error);
        pa_simple_free(stream);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Voice> m_queue;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace

std::unique_ptr<SoundPlayer> LinuxPlatform::makeSoundPlayer()
{
    return std::make_unique<SynthSoundPlayer>();
}
