#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace kb {

enum class FensterArt {
    Arbeit, // a working window: Escape does nothing, work is not thrown away by a key
    Dialog, // a small tool or dialog window: Escape closes it
};

// What every window gets beside its controls: the tab order follows the reading order
// (set again whenever the window is shown, so controls added later fall in line), it opens
// inside the screen and, for dialogs, Escape closes. One call after the window is built; calling twice is harmless.
void fensterEinrichten(QWidget* fenster, FensterArt art);

// Makes the window fit into the available area of its screen: no larger than that area (with
// the window manager's frame), and a window placed by the program moved inside it. Done by
// fensterEinrichten at the first showing.
void inBildschirmEinpassen(QWidget* fenster);
// The rule of it: a window's outer rectangle, at most as large as the free area and moved inside.
QRect InBereich(const QRect& aussen, const QRect& frei);

// The widgets of fenster that take the focus by Tab, in reading order: containers are read
// whole, their parts from top to bottom, side by side from left to right; the pages of a tab
// or stacked widget in page order.
QList<QWidget*> lesereihenfolge(QWidget* fenster);
void tabReihenfolgeSetzen(QWidget* fenster);

} // namespace kb
