// The Lotto API's answers: recent draws, one day's draw, the years and the days lists. The first
// byte picks the reader, the rest is the answer.
#include "fuzz_support.h"

#include "core/date.h"
#include "update/draw_merge.h"
#include "update/draw_sources.h"

#include <cstdlib>

using namespace kb;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte only chooses the reader; the answer is everything after it and may be empty.
    const QByteArray antwort = fuzz::Bytes(data + 1, size - 1);
    const QString quelle = QStringLiteral("Lotto-API");
    const TDate heute = ausQDate(QDate(2026, 12, 14));
    // Cases 0 and 1 share one path. Case 1 also asks for a fixed day, and every draw returned must
    // then fall on that day.
    switch (data[0] % 4) {
    case 0:
    case 1: {
        const std::optional<QDate> tag = data[0] % 4 == 1 ? std::optional<QDate>(QDate(2025, 12, 20)) : std::nullopt;
        const Result<QuellDaten> r = LottoZiehungenLesen(antwort, quelle, heute, tag);
        if (!r)
            return 0;
        for (const TGewZahlen& z : r->ziehungen)
            if (!QuellZiehungFehler(z, heute).isEmpty() || (tag && zuQDate(z.datum) != *tag))
                std::abort();
        // Every accepted quota must have non-negative amounts in classes 1 to 9 and a date not
        // before ErsteEchteQuote().
        for (const TQuoten& q : r->quoten)
            for (std::size_t k = 1; k <= 9; ++k)
                if (q.q[k] < 0 || q.datum < ErsteEchteQuote())
                    std::abort();
        (void)QuotenMischen({}, r->quoten);
        (void)ZiehungenMischen({}, r->ziehungen);
        break;
    }
    case 2:
        (void)LottoJahreLesen(antwort, quelle);
        break;
    default:
        (void)LottoTageLesen(antwort, quelle);
        break;
    }
    return 0;
}
