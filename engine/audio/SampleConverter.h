#pragma once
#include <QAudioFormat>

#include <vector>

// Turns captured audio in any integer or float format, channel count and rate
// into 16-bit mono samples at the transcriber's rate. Buffers are converted
// one after another as they arrive: a frame split across two buffers and the
// resampler's position carry over to the next call.
class SampleConverter
{
public:
    SampleConverter(const QAudioFormat &from, int toRate);

    static bool canConvert(const QAudioFormat &from);
    QAudioFormat inputFormat() const { return m_from; }

    // Appends the converted samples of `bytes` to `out`.
    void convert(const char *data, qint64 bytes, std::vector<qint16> &out);

private:
    float monoSample(const char *frame) const;

    QAudioFormat m_from;
    int m_toRate;
    int m_bytesPerFrame;
    int m_bytesPerSample;
    bool m_passThrough;
    double m_step;               // input frames per output sample
    double m_next = 0.0;         // input position of the next output sample, from this buffer's start
    float m_previous = 0.0f;     // the last input frame of the previous buffer
    std::vector<char> m_partial; // bytes of a frame cut off at the end of a buffer
};
