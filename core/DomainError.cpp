/*
 * Builds what() text once in the constructor, keeping its UTF-8 bytes alive as long as the error.
 */
#include "core/DomainError.h"

DomainError::DomainError(QString domain, int code, QString description)
    : m_domain(std::move(domain)), m_code(code), m_description(std::move(description))
{
    m_what = displayText().toUtf8();
}

QString DomainError::displayText() const
{
    if (!m_description.isEmpty())
        return m_description;
    return QStringLiteral("%1 error %2").arg(m_domain).arg(m_code);
}
