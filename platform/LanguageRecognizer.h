#pragma once
#include <QString>

#include <memory>
#include <optional>

// Names the language most of a text is written in.
class LanguageRecognizer
{
public:
    virtual ~LanguageRecognizer() = default;
    // An ISO 639-1 code where one exists ("en", "ru", "ja"; "zh" or "zh-Hant"),
    // or nothing when no language is recognised.
    virtual std::optional<QString> dominantLanguage(const QString &text) const = 0;
};
