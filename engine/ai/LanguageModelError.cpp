#include "engine/ai/LanguageModelError.h"

AIFailureKind classifyAIError(const LanguageModelError &error)
{
    using Kind = LanguageModelError::Kind;
    using Case = AIFailureKind::Case;
    switch (error.kind()) {
    case Kind::EndpointRefused:
    case Kind::ServerUnavailable:
        return {Case::AiOff, {}};
    case Kind::ModelUnavailable:
        return {Case::AssetsUnavailable, {}};
    case Kind::ContextTooLong:
        return {Case::ContextTooLong, {}};
    case Kind::RateLimited:
        return {Case::RateLimited, {}};
    case Kind::Refused:
        return {Case::Refused, {}};
    case Kind::TokenLimit:
        return AIFailureKind::other(QStringLiteral("Local model answer was cut off"));
    case Kind::Timeout:
        return AIFailureKind::other(QStringLiteral("Local model stopped responding"));
    case Kind::HttpError:
        return AIFailureKind::other(QStringLiteral("Local model error (HTTP %1)").arg(error.httpStatus()));
    case Kind::Protocol:
        break;
    }
    return AIFailureKind::other(QStringLiteral("Lost connection to the local model"));
}
