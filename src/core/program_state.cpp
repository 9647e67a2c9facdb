/*
 * Holds the single program state, created on the first call to zustand(), and the rule that picks
 * number and date formats.
 */
#include "program_state.h"

namespace kb {

Programmzustand& zustand() {
    static Programmzustand z;
    return z;
}

QLocale LandesFormatFuer(const QLocale& system) {
    if (system.language() == QLocale::German)
        return system;
    return QLocale(QLocale::German, QLocale::Germany);
}

void LandesFormatSetzen(const QLocale& system) {
    zustand().LandesFormat = LandesFormatFuer(system);
    QLocale::setDefault(zustand().LandesFormat);
}

} // namespace kb
