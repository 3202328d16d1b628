#include "platform/LanguageRecognizer.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"

#include <cld2/public/compact_lang_det.h>

#include <climits>

namespace {

class Cld2LanguageRecognizer final : public LanguageRecognizer
{
public:
    Cld2LanguageRecognizer() { logPlatformObjectMade("Cld2LanguageRecognizer"); }
    std::optional<QString> dominantLanguage(const QString &text) const override
    {
        const QByteArray utf8 = text.toUtf8();
        if (utf8.isEmpty() || utf8.size() > INT_MAX)
            return std::nullopt;
        CLD2::Language top3[3];
        int percent3[3];
        int textBytes = 0;
        bool reliable = false;
        // The extended call answers UNKNOWN_LANGUAGE for text it cannot place
        // instead of guessing English, which is what callers need to fall back.
        const CLD2::Language language = CLD2::ExtDetectLanguageSummary(
            utf8.constData(), int(utf8.size()), /*is_plain_text=*/true, top3, percent3, &textBytes, &reliable);
        if (language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
            return std::nullopt;
        const QString code = QString::fromLatin1(CLD2::LanguageCode(language));
        // Extended results name scripts ("xx-Latn"), not languages.
        if (code.isEmpty() || code.startsWith(QLatin1String("xx")) || code == QLatin1String("un"))
            return std::nullopt;
        return code;
    }
};

} // namespace

std::unique_ptr<LanguageRecognizer> LinuxPlatform::makeLanguageRecognizer()
{
    return std::make_unique<Cld2LanguageRecognizer>();
}
