#include "platform/SoundPlayer.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"

#include <QByteArray>
#include <QHash>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <memory>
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
    // The longest the player's end waits for a chime being played: a sound
    // server that stopped answering holds the worker in its blocking calls,
    // and the quit must not wait for it.
    static constexpr int endWaitMs = 500;

    SynthSoundPlayer() : m_queue(std::make_shared<Queue>())
    {
        std::thread([queue = m_queue] { run(*queue); }).detach();
        logPlatformObjectMade("SynthSoundPlayer");
    }

    ~SynthSoundPlayer() override
    {
        std::unique_lock lock(m_queue->mutex);
        m_queue->stopping = true;
        m_queue->voices.clear();
        m_queue->wake.notify_all();
        // The worker owns its share of the queue: one still held by the
        // server after this wait ends with the process.
        if (!m_queue->wake.wait_for(lock, std::chrono::milliseconds(endWaitMs), [this] { return m_queue->ended; }))
            qCWarning(lcPlatform) << "the sound server holds the start sound's player; not waiting for it";
    }

    bool play(const QString &name) override
    {
        const auto it = voices().constFind(name);
        if (it == voices().constEnd())
            return false;
        {
            std::lock_guard lock(m_queue->mutex);
            // A chime lasts well under a second; one waiting behind the one
            // playing is enough, older requests are stale.
            if (m_queue->voices.size() >= 1)
                m_queue->voices.clear();
            m_queue->voices.push_back(*it);
        }
        m_queue->wake.notify_all();
        return true;
    }

private:
    static constexpr int rate = 44100;

    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Voice> voices;
        bool stopping = false;
        bool ended = false;
    };

    static void run(Queue &queue)
    {
        for (;;) {
            Voice voice;
            {
                std::unique_lock lock(queue.mutex);
                queue.wake.wait(lock, [&queue] { return queue.stopping || !queue.voices.empty(); });
                if (queue.stopping) {
                    queue.ended = true;
                    queue.wake.notify_all();
                    return;
                }
                voice = queue.voices.front();
                queue.voices.pop_front();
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

    std::shared_ptr<Queue> m_queue;
};

} // namespace

std::unique_ptr<SoundPlayer> LinuxPlatform::makeSoundPlayer()
{
    return std::make_unique<SynthSoundPlayer>();
}
