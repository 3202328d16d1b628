/*
 * Sorts a local-model failure into what the dictation reports. Kinds that have their own
 * user-facing case map straight to it, and the rest become `Other` with a translated message.
 */
#include "engine/ai/LanguageModelError.h"

#include "core/StringCatalog.h"

AIFailureKind classifyAIError(const LanguageModelError &error)
{
    using Kind = LanguageModelError::Kind;
    using Case = AIFailureKind::Case;
    // Called before any of the qtTrId lookups below.
    StringCatalog::ensureInstalled();
    switch (error.kind()) {
    case Kind::EndpointRefused:
    // A refused address and an unreachable server both read as the model being off.
    case Kind::ServerUnavailable: return {Case::AiOff, {}};
    case Kind::ModelUnavailable: return {Case::AssetsUnavailable, {}};
    case Kind::ContextTooLong: return {Case::ContextTooLong, {}};
    case Kind::RateLimited: return {Case::RateLimited, {}};
    case Kind::Refused: return {Case::Refused, {}};
    case Kind::TokenLimit:
        //% "Local model answer was cut off"
        return AIFailureKind::other(qtTrId("hud.ai.answerCutOff"));
    case Kind::Timeout:
        //% "Local model stopped responding"
        return AIFailureKind::other(qtTrId("hud.ai.stoppedResponding"));
    case Kind::HttpError:
        //% "Local model error (HTTP %1)"
        return AIFailureKind::other(qtTrId("hud.ai.httpError").arg(error.httpStatus()));
    // Protocol breaks out of the switch to the connection-lost message below, which also covers
    // any value outside the listed kinds.
    case Kind::Protocol: break;
    }
    //% "Lost connection to the local model"
    return AIFailureKind::other(qtTrId("hud.ai.connectionLost"));
}
