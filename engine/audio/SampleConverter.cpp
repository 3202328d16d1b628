/*
 * Converts captured audio of any channel count, integer or float sample format and rate into
 * 16-bit mono at a target rate, one buffer at a time. Each frame is averaged across its channels
 * into a float and then resampled by linear interpolation. A trailing partial frame, the
 * fractional read position and the last frame's value carry across calls, so consecutive buffers
 * join without a gap. Input that is already 16-bit mono at the target rate is copied straight
 * through.
 */
#include "engine/audio/SampleConverter.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

qint16 toInt16(float x)
{
    // Rounds to the nearest value and clips: 1.0 scales to 32768 and becomes 32767, while -1.0
    // gives -32768.
    return qint16(std::clamp(std::lround(x * 32768.0f), -32768L, 32767L));
}

} // namespace

SampleConverter::SampleConverter(const QAudioFormat &from, int toRate)
    : m_from(from)
    , m_toRate(toRate)
    , m_bytesPerFrame(std::max(from.bytesPerFrame(), 1))
    , m_bytesPerSample(std::max(from.bytesPerSample(), 1))
    , m_passThrough(from.sampleRate() == toRate && from.channelCount() == 1
                    && from.sampleFormat() == QAudioFormat::Int16)
    , m_step(double(from.sampleRate()) / toRate)
{
}

bool SampleConverter::canConvert(const QAudioFormat &from)
{
    return from.channelCount() >= 1 && from.sampleRate() >= 1
           && (from.sampleFormat() == QAudioFormat::UInt8 || from.sampleFormat() == QAudioFormat::Int16
               || from.sampleFormat() == QAudioFormat::Int32 || from.sampleFormat() == QAudioFormat::Float);
}

float SampleConverter::monoSample(const char *frame) const
{
    float sum = 0.0f;
    for (int c = 0; c < m_from.channelCount(); ++c) {
        const char *p = frame + c * m_bytesPerSample;
        switch (m_from.sampleFormat()) {
        // Unsigned 8-bit is centred at 128, so 0 maps to -1.0 and 255 to about 0.99.
        case QAudioFormat::UInt8: sum += (float(quint8(*p)) - 128.0f) / 128.0f; break;
        case QAudioFormat::Int16: sum += float(qFromLittleEndian<qint16>(p)) / 32768.0f; break;
        case QAudioFormat::Int32: sum += float(double(qFromLittleEndian<qint32>(p)) / 2147483648.0); break;
        case QAudioFormat::Float: sum += qFromLittleEndian<float>(p); break;
        default: break;
        }
    }
    // The average, not the sum, keeps a full-scale multichannel frame within [-1, 1].
    return sum / float(m_from.channelCount());
}

void SampleConverter::convert(const char *data, qint64 bytes, std::vector<qint16> &out)
{
    // A format that canConvert rejects yields nothing, and its bytes are not kept as a partial
    // frame.
    if (!canConvert(m_from) || bytes <= 0)
        return;

    // Complete a frame left over from the previous buffer first.
    std::vector<char> joined;
    // For example, with 4-byte frames, a 10-byte buffer converts 2 frames and keeps 2 bytes; the
    // next buffer is appended to those 2.
    if (!m_partial.empty()) {
        joined = std::move(m_partial);
        m_partial.clear();
        joined.insert(joined.end(), data, data + bytes);
        data = joined.data();
        bytes = qint64(joined.size());
    }
    const qint64 frames = bytes / m_bytesPerFrame;
    const qint64 rest = bytes - frames * m_bytesPerFrame;
    if (rest > 0)
        m_partial.assign(data + frames * m_bytesPerFrame, data + bytes);
    if (frames == 0)
        return;

    if (m_passThrough) {
        const size_t at = out.size();
        out.resize(at + size_t(frames));
        // Pass-through leaves m_next and m_previous untouched.
        qFromLittleEndian<qint16>(data, frames, out.data() + at);
        return;
    }

    // Linear interpolation between neighbouring frames; position -1 is the
    // previous buffer's last frame, so buffers join without a seam.
    auto sampleAt = [&](qint64 i) { return i < 0 ? m_previous : monoSample(data + i * m_bytesPerFrame); };
    const double last = double(frames - 1);
    out.reserve(out.size() + size_t(double(frames) / m_step) + 2);
    // m_next starts each call above -1, so i is at least -1 and reads m_previous at worst.
    while (m_next <= last) {
        const double floorPos = std::floor(m_next);
        const qint64 i = qint64(floorPos);
        const float frac = float(m_next - floorPos);
        const float a = sampleAt(i);
        // A zero fraction skips the right neighbour, which for i equal to the last frame would lie
        // past the buffer.
        const float value = frac == 0.0f ? a : a + (sampleAt(i + 1) - a) * frac;
        out.push_back(toInt16(value));
        m_next += m_step;
    }
    // For example, 48000 Hz to 16000 Hz gives a step of 3. With 1024 frames, samples are taken at
    // 0, 3, ..., 1023 (342 of them), and m_next ends at 1026, which becomes 2 for the next buffer.
    m_next -= double(frames);
    m_previous = sampleAt(frames - 1);
}
