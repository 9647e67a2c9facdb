// The sections "Meine Scheine" and "Preise" of the settings file (edited by hand as often as by
// the program) and the amounts typed for prices and fees.
#include "fuzz_support.h"

#include "core/ini_file.h"
#include "core/program_state.h"
#include "tickets/my_tickets.h"
#include "tickets/prices.h"

#include <cstdlib>

using namespace kb;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    IniDatei ini(fuzz::AlsDatei(bytes, EinstellungenDatei));

    // What was read must read back the same after it was written.
    const MeineScheineGelesen g = MeineScheineLesen(ini);
    for (const MeinSchein& s : g.liste.scheine) {
        (void)SpielzeitText(s.zeit);
        (void)LetzterSpieltag(s.zeit);
        (void)SpielzeitUmfasst(s.zeit, 46000);
    }
    IniDatei neu = IniDatei::ausText(ini.text());
    MeineScheineSchreiben(neu, g.liste);
    const MeineScheineGelesen wieder = MeineScheineLesen(IniDatei::ausText(neu.text()));
    if (wieder.liste.scheine.size() != g.liste.scheine.size() || wieder.liste.geprueftBis != g.liste.geprueftBis)
        std::abort();
    for (qsizetype i = 0; i < g.liste.scheine.size(); ++i)
        if (!(wieder.liste.scheine[i].zeit == g.liste.scheine[i].zeit) ||
            wieder.liste.scheine[i].pfad != g.liste.scheine[i].pfad)
            std::abort();

    const Result<PreisEinstellungen> p = PreisEinstellungenLesen(ini);
    if (p) {
        if (p->preise.isEmpty())
            std::abort();
        for (qsizetype i = 1; i < p->preise.size(); ++i)
            if (!(p->preise[i - 1].ab < p->preise[i].ab))
                std::abort();
        PreisEinstellungenSchreiben(neu, *p);
        const Result<PreisEinstellungen> q = PreisEinstellungenLesen(IniDatei::ausText(neu.text()));
        if (!q || q->preise != p->preise || q->gebuehr != p->gebuehr)
            std::abort();
    }

    const QString text = QString::fromUtf8(bytes.left(64));
    if (const std::optional<Geld> b = BetragAusText(text); b && *b < 0)
        std::abort();
    return 0;
}
