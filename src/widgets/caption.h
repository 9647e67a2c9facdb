#pragma once

#include <QString>

namespace kb {

// Captions were written with a hyphen and a blank where an old fixed-width button broke the
// line ("Zufalls- wahl", "Quoten- Tool"). On one line such a loose hyphen reads wrongly: a word
// broken before a small letter is joined ("Zufallswahl"), a compound before a capital keeps its
// hyphen ("Quoten-Tool"), and a hyphen that stands for a later word part stays as written
// ("Gewinn- und Poolzahlen"). A blank before a closing full stop or comma goes too, so the
// stop never stands alone on a wrapped line.
QString Einzeilig(const QString& text);

} // namespace kb
