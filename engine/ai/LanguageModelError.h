#pragma once
#include <QException>
#include <QString>

// Why a request to the local language model failed. It carries what the
// server said (status, error type) so failures are sorted by their kind, never
// by matching words in a message.
class LanguageModelError : public QException
{
public:
    enum class Kind {
        EndpointRefused,   // the configured address is not on this computer; never contacted
        ServerUnavailable, // nothing answers at the address
        ModelUnavailable,  // the server lacks the model or is still loading it
        ContextTooLong,    // the prompt does not fit the model's context
        RateLimited,       // the server asks to come back later
        Refused,           // the server withheld the answer by content policy
        TokenLimit,        // the answer ran into the request's token cap
        Timeout,           // the server went silent for longer than the idle limit
        HttpError,         // any other error status
        Protocol,          // an unreadable answer or a connection that broke off
    };

    explicit LanguageModelError(Kind kind, int httpStatus = 0, QString detail = {})
        : m_kind(kind), m_httpStatus(httpStatus), m_detail(std::move(detail))
    {
    }

    Kind kind() const { return m_kind; }
    int httpStatus() const { return m_httpStatus; }
    // For diagnostics only: the server's own error text, never shown to users.
    QString detail() const { return m_detail; }

    void raise() const override { throw *this; }
    LanguageModelError *clone() const override { return new LanguageModelError(*this); }
    const char *what() const noexcept override { return "local language model request failed"; }

private:
    Kind m_kind;
    int m_httpStatus;
    QString m_detail;
};

// The failure kinds the dictation reports to the user.
struct AIFailureKind {
    enum class Case { Refused, ContextTooLong, RateLimited, AssetsUnavailable, AiOff, Other };

    Case kind = Case::Other;
    QString message; // only for `Other`: the text the user sees

    static AIFailureKind other(QString message) { return {Case::Other, std::move(message)}; }
    friend bool operator==(const AIFailureKind &, const AIFailureKind &) = default;
};

AIFailureKind classifyAIError(const LanguageModelError &error);
