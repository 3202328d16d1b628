#pragma once
#include "platform/LanguageRecognizer.h"

#include <QStringList>

// Answers a fixed language and records the texts it was shown.
class FakeLanguageRecognizer final : public LanguageRecognizer
{
public:
    std::optional<QString> answer;
    mutable QStringList texts;
    std::optional<QString> dominantLanguage(const QString &text) const override
    {
        texts << text;
        return answer;
    }
};
