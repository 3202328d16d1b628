#include "TestSupport.h"

#include "platform/SoundPlayer.h"
#include "platform/linux/LinuxPlatform.h"

// The start sounds on the desktop's real sound server.
class SoundPlayerDesktopTest : public QObject
{
    Q_OBJECT

    static int startSoundStreams()
    {
        return int(TestSupport::pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")})
                       .count(QLatin1String("start sound")));
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void aNamedSoundReachesTheSoundServer()
    {
        auto player = LinuxPlatform::makeSoundPlayer();
        QVERIFY(player->play(QStringLiteral("Submarine")));
        QTRY_VERIFY_WITH_TIMEOUT(startSoundStreams() == 1, 5000);
        // The stream goes away once the chime has played.
        QTRY_VERIFY_WITH_TIMEOUT(startSoundStreams() == 0, 5000);
        QVERIFY(!player->play(QStringLiteral("Off")));
        QVERIFY(!player->play(QStringLiteral("no such sound")));
    }

    // Presses in quick succession, and a player dropped while it plays,
    // neither crash nor leave a stream behind.
    void rapidPlaysAndAnEarlyEndAreSafe()
    {
        for (int round = 0; round < 5; ++round) {
            auto player = LinuxPlatform::makeSoundPlayer();
            for (const char *name : {"Tink", "Pop", "Glass", "Hero"})
                QVERIFY(player->play(QString::fromLatin1(name)));
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY_WITH_TIMEOUT(startSoundStreams() == 0, 5000);
    }
};

ORVINTA_TEST_MAIN(SoundPlayerDesktopTest)
#include "desk_soundplayer.moc"
