#pragma once
#include <QByteArray>
#include <QString>

#include <span>

// Writes `samples` as a 16-bit PCM mono WAV file with the classic 44-byte
// header: the one format every piece of audio handed to the transcriber is in.
// The whole file is built in memory and written in one go, replacing any file
// at `destination`. Throws DomainError "WavFile": CannotWrite with the file
// system's reason, or Unrepresentable when the sizes do not fit the header's
// 32-bit fields.
void writeWAV(std::span<const qint16> samples, int sampleRate, const QString &destination);

// A RIFF/WAVE file opened for reading: its format and where its samples are.
// Reads the WAV files this system writes and the common variants other tools
// write (extra chunks, extensible format, several channels, float samples).
class WavFile
{
public:
    static inline const QString errorDomain = QStringLiteral("WavFile");
    enum Error { CannotOpen = 1, NotWav = 2, Truncated = 3, Unrepresentable = 4, CannotWrite = 5 };

    enum class SampleFormat { Int16, Float32, Other };

    // Parses the header. Throws DomainError "WavFile" (CannotOpen, NotWav,
    // Truncated) when the file is unreadable, not a WAV file, or shorter than
    // its header says.
    static WavFile open(const QString &path);

    QString path() const { return m_path; }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    SampleFormat sampleFormat() const { return m_sampleFormat; }
    qint64 frameCount() const { return m_frameCount; }
    double durationSeconds() const { return double(m_frameCount) / m_sampleRate; }

    // Every frame, interleaved and little-endian as stored. Throws like open().
    QByteArray readAllFrames() const;

private:
    WavFile() = default;

    QString m_path;
    int m_sampleRate = 0;
    int m_channels = 0;
    int m_bitsPerSample = 0;
    int m_blockAlign = 0;
    SampleFormat m_sampleFormat = SampleFormat::Other;
    qint64 m_frameCount = 0;
    qint64 m_dataOffset = 0;
};
