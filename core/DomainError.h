#pragma once
#include <QException>
#include <QString>

// An error object named after the component that raised it, with a small
// integer code and, where the component has one, a description. The audio
// components report their failures this way; callers decide what the user sees.
class DomainError : public QException
{
public:
    DomainError(QString domain, int code, QString description = {});

    QString domain() const { return m_domain; }
    int code() const { return m_code; }
    // Empty for errors that carry no description.
    QString description() const { return m_description; }
    // "<description>" or, without one, "<domain> error <code>".
    QString displayText() const;

    void raise() const override { throw *this; }
    DomainError *clone() const override { return new DomainError(*this); }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_domain;
    int m_code;
    QString m_description;
    QByteArray m_what;
};
