/*
 * Writes a CaptureResult into the table window's fields for the side in turn. Both flags are
 * cleared and postiliberi is copied first. Each outcome then writes only what that side needs, and
 * writeCandidates fills numprese, somma and prese(1..n) from the listed cards in grid order.
 */
#include "hand/rules/CombinaFields.h"

#include "hand/rules/Sides.h"

namespace zerla {
namespace {

void writeCandidates(const CaptureResult& found, CombinaFields& fields) {
    fields.numprese = static_cast<std::int16_t>(found.listed.size());
    fields.somma = found.candidateTotal;
    for (std::size_t p = 1; p <= found.listed.size(); ++p) {
        fields.prese[p] = found.listed[p - 1].code;
    }
}

}  // namespace

void applyCapture(const CaptureResult& found, CombinaFields& fields) {
    const bool computer = fields.turno == kComputer;
    fields.presapossibile = kFalse;
    fields.cartauguale = kFalse;
    fields.postiliberi = found.postiliberi;

    switch (found.outcome) {
        case CaptureOutcome::EqualRank:
            if (computer) {
                // The computer gets the card's code; the player only gets the flags saying a take
                // exists and must be by equal rank.
                fields.prese[1] = found.listed.front().code;
            } else {
                fields.presapossibile = kTrue;
                fields.cartauguale = kTrue;
            }
            fields.numprese = 1;
            return;
        case CaptureOutcome::EmptyTable:
            // An empty table leaves the take list alone; only the computer's cartagiocata is
            // cleared.
            if (computer) fields.cartagiocata = 0;
            return;
        case CaptureOutcome::Sum:
            writeCandidates(found, fields);
            if (!computer) {
                fields.presapossibile = kTrue;
                return;
            }
            for (int p = 1; p <= fields.numprese; ++p) {
                // Left-out candidates become holes rather than being removed, so entry j still
                // pairs with listed card j.
                if (!found.isTaken(p)) fields.prese[p] = 0;
            }
            return;
        case CaptureOutcome::NoTake:
            writeCandidates(found, fields);
            if (computer) {
                fields.cartagiocata = 0;
                fields.numprese = 0;
            }
            return;
        case CaptureOutcome::TooManyCandidates:
            writeCandidates(found, fields);
            // The candidates stay written, but numprese 0 declares no take for either side.
            fields.numprese = 0;
            return;
    }
}

}  // namespace zerla
