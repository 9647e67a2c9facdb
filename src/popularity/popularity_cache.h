#pragma once

#include "popularity.h"

#include <memory>

namespace kb {

using BeliebtheitPtr = std::shared_ptr<const Result<Beliebtheit>>;

// The model of these draws and quotas, learned once per state of both and kept; safe from any
// thread (a second caller waits for the first one's result).
BeliebtheitPtr BeliebtheitFuer(const QVector<TGewZahlen>& ziehungen, const QVector<TQuoten>& quoten);

// The same for the program's current draws and quotas. Call from the window thread.
BeliebtheitPtr AktuelleBeliebtheit();

} // namespace kb
