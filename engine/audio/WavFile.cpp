/*
 * Writes mono 16-bit PCM WAV files from one in-memory buffer, and reads a RIFF/WAVE header to find
 * where a file's samples are. open() walks the chunks from offset 12 until it reaches "data",
 * taking the format from a "fmt " chunk that must come before it, and records the data offset and
 * the frame count. readAllFrames() later reopens the same path and reads exactly frameCount ×
 * blockAlign bytes from that offset. Every failure is thrown as a DomainError in the WavFile
 * domain, with a code saying why.
 */
#include "engine/audio/WavFile.h"

#include "core/DomainError.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

// The classic layout: a 12-byte RIFF descriptor, a 24-byte fmt chunk (8 bytes of header plus a
// 16-byte body), then the 8-byte data chunk header.
constexpr int headerBytes = 44;
constexpr quint16 formatPcm = 1;
constexpr quint16 formatFloat = 3;
constexpr quint16 formatExtensible = 0xFFFE;

void putTag(char *at, const char tag[4])
{
    std::memcpy(at, tag, 4);
}

[[noreturn]] void fail(WavFile::Error code, const QString &description)
{
    throw DomainError(WavFile::errorDomain, code, description);
}

quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

} // namespace

void writeWAV(std::span<const qint16> samples, int sampleRate, const QString &destination)
{
    constexpr quint64 maxField = std::numeric_limits<quint32>::max();
    const quint64 dataBytes = 2 * quint64(samples.size());
    // The RIFF size field must hold 36 + dataBytes in 32 bits; for example, 44,100 samples give
    // 88,200 data bytes and a RIFF size of 88,236.
    if (sampleRate <= 0 || 2 * quint64(sampleRate) > maxField || dataBytes + 36 > maxField)
        fail(WavFile::Unrepresentable,
             QStringLiteral("%1 samples at %2 Hz do not fit a WAV header").arg(samples.size()).arg(sampleRate));

    // Uninitialized is enough: every header byte is written below, and the sample copy fills the
    // body.
    QByteArray bytes(headerBytes + qsizetype(dataBytes), Qt::Uninitialized);
    char *h = bytes.data();
    putTag(h + 0, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus
    // the data.
    qToLittleEndian<quint32>(quint32(36 + dataBytes), h + 4);
    putTag(h + 8, "WAVE");
    putTag(h + 12, "fmt ");
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(formatPcm, h + 20);
    qToLittleEndian<quint16>(1, h + 22);
    qToLittleEndian<quint32>(quint32(sampleRate), h + 24);
    // Byte rate is the rate × 2 bytes per mono frame; block align is 2 and there are 16 bits per
    // sample.
    qToLittleEndian<quint32>(quint32(2 * sampleRate), h + 28);
    qToLittleEndian<quint16>(2, h + 32);
    qToLittleEndian<quint16>(16, h + 34);
    putTag(h + 36, "data");
    qToLittleEndian<quint32>(quint32(dataBytes), h + 40);
    // With no samples the file is the 44-byte header alone, with a data size of 0.
    if (!samples.empty())
        qToLittleEndian<qint16>(samples.data(), qsizetype(samples.size()), h + headerBytes);

    QFile file(destination);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(WavFile::CannotWrite, QStringLiteral("Could not write %1: %2").arg(destination, file.errorString()));
    // The error text is taken before close(), so the exception carries the failure of the write or
    // flush.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        fail(WavFile::CannotWrite, QStringLiteral("Could not write %1: %2").arg(destination, reason));
    }
    file.close();
    // close() flushes what is still buffered, so a failure at that point shows only in error().
    if (file.error() != QFileDevice::NoError)
        fail(WavFile::CannotWrite, QStringLiteral("Could not write %1: %2").arg(destination, file.errorString()));
}

WavFile WavFile::open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(CannotOpen, QStringLiteral("Could not open %1: %2").arg(path, file.errorString()));
    const qint64 fileSize = file.size();
    const QString notWav = QStringLiteral("%1 is not a WAV file").arg(QFileInfo(path).fileName());
    const QString truncated = QStringLiteral("%1 is truncated").arg(QFileInfo(path).fileName());

    // The RIFF size itself is never checked; only the two tags are.
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        fail(NotWav, notWav);

    WavFile wav;
    wav.m_path = path;
    bool haveFormat = false;
    quint16 formatTag = 0;
    qint64 position = 12;
    // Each chunk is a 4-byte id, a 32-bit little-endian size and a body padded to even length;
    // chunks other than "fmt " and "data" are skipped.
    for (;;) {
        if (!file.seek(position))
            fail(Truncated, truncated);
        const QByteArray chunkHeader = file.read(8);
        if (chunkHeader.size() < 8)
            fail(haveFormat ? Truncated : NotWav, haveFormat ? truncated : notWav);
        const QByteArray id = chunkHeader.left(4);
        const qint64 size = u32(chunkHeader.constData() + 4);
        const qint64 body = position + 8;

        if (id == "fmt ") {
            if (size < 16)
                fail(NotWav, notWav);
            // At most 40 bytes are read: that covers the extensible form's sub-format tag at
            // offset 24.
            const QByteArray fmt = file.read(qMin<qint64>(size, 40));
            if (fmt.size() < 16)
                fail(Truncated, truncated);
            const char *f = fmt.constData();
            formatTag = u16(f);
            wav.m_channels = u16(f + 2);
            // A rate above int's range is clamped rather than wrapped to a negative value.
            wav.m_sampleRate = int(qMin<quint32>(u32(f + 4), quint32(std::numeric_limits<int>::max())));
            wav.m_blockAlign = u16(f + 12);
            wav.m_bitsPerSample = u16(f + 14);
            // The extensible form names the real format in its sub-format GUID.
            if (formatTag == formatExtensible && fmt.size() >= 26)
                formatTag = u16(f + 24);
            if (wav.m_channels < 1 || wav.m_sampleRate < 1 || wav.m_blockAlign < 1)
                fail(NotWav, notWav);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                fail(NotWav, notWav);
            // The data chunk must lie wholly inside the file.
            if (body + size > fileSize)
                fail(Truncated, truncated);
            wav.m_dataOffset = body;
            // Trailing bytes of a partial frame are dropped: a size of 1001 with a block align of
            // 4 gives 250 frames.
            wav.m_frameCount = size / wav.m_blockAlign;
            break;
        }
        // Odd-sized chunks carry one pad byte: a body at 20 with size 5 puts the next chunk at 26.
        position = body + size + (size & 1);
    }

    const int bytesPerSample = (wav.m_bitsPerSample + 7) / 8;
    // Packed means frames have no padding: two 16-bit channels give a block align of 4, while
    // 24-bit samples in 4-byte containers count as Other.
    const bool packed = wav.m_blockAlign == bytesPerSample * wav.m_channels;
    if (packed && formatTag == formatPcm && wav.m_bitsPerSample == 16)
        wav.m_sampleFormat = SampleFormat::Int16;
    else if (packed && formatTag == formatFloat && wav.m_bitsPerSample == 32)
        wav.m_sampleFormat = SampleFormat::Float32;
    else
        wav.m_sampleFormat = SampleFormat::Other;
    return wav;
}

QByteArray WavFile::readAllFrames() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        fail(CannotOpen, QStringLiteral("Could not open %1: %2").arg(m_path, file.errorString()));
    const qint64 bytes = m_frameCount * m_blockAlign;
    if (!file.seek(m_dataOffset))
        fail(Truncated, QStringLiteral("%1 is truncated").arg(QFileInfo(m_path).fileName()));
    QByteArray data = file.read(bytes);
    // A short read means the file shrank after open().
    if (data.size() != bytes)
        fail(Truncated, QStringLiteral("%1 is truncated").arg(QFileInfo(m_path).fileName()));
    return data;
}
