/*
 * Sets each window's tab order to follow its reading order and keeps the window inside its screen.
 * fensterEinrichten attaches one FensterWaechter per window, a child found again by its object
 * name. On each Show the watcher fits the window, the first time only, and sets the tab order. On
 * Show and LayoutRequest it sets the order again after a zero timer. sammeln builds the reading
 * order: for each widget, first its children in layout order, then the remaining children in rows
 * by position. It appends tab stops and stops descending at composite controls. InBereich clamps a
 * framed rectangle into the free screen area, and inBildschirmEinpassen applies that using
 * estimated frame margins.
 */
#include "window_setup.h"

#include "skin.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace kb {

namespace {

// Widgets whose children are their own business (editors, list viewports, spin box fields).
bool inneresVerborgen(const QWidget* w) {
    // Checked first because QScrollArea is itself a QAbstractScrollArea, but its content widget
    // must still be read.
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

bool tabHalt(const QWidget* w) {
    // A widget with a focus proxy is left out, since its proxy is listed as the tab stop instead.
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// Widgets placed by hand: rows first (a widget joins the current row when it starts above the
// middle of the row's lowest member so far), within a row left to right.
QList<QWidget*> nachLage(QList<QWidget*> kinder) {
    // Example: tops 0, 5 and 30 with centres 10, 15 and 40. The widget at 5 starts above 10 and
    // joins the first row, raising mitte to 15. The widget at 30 starts a new row.
    std::stable_sort(kinder.begin(), kinder.end(),
                     [](QWidget* a, QWidget* b) { return a->geometry().top() < b->geometry().top(); });
    QList<QWidget*> ergebnis;
    for (qsizetype i = 0; i < kinder.size();) {
        qsizetype j = i + 1;
        int mitte = kinder[i]->geometry().center().y();
        while (j < kinder.size() && kinder[j]->geometry().top() < mitte) {
            mitte = std::max(mitte, kinder[j]->geometry().center().y());
            ++j;
        }
        // The stable sort keeps the top order for widgets with the same left edge.
        std::stable_sort(kinder.begin() + i, kinder.begin() + j,
                         [](QWidget* a, QWidget* b) { return a->geometry().left() < b->geometry().left(); });
        for (qsizetype k = i; k < j; ++k)
            ergebnis.append(kinder[k]);
        i = j;
    }
    return ergebnis;
}

// Widgets in a layout: in the layout's own order, which holds whether or not a page was ever
// laid out. Nested layouts are read whole where they stand.
void ausLayout(QLayout* l, QList<QWidget*>& aus) {
    struct Platz {
        int zeile, spalte;
        QLayoutItem* item;
    };
    QList<Platz> plaetze;
    if (auto* gitter = qobject_cast<QGridLayout*>(l)) {
        for (int i = 0; i < gitter->count(); ++i) {
            int z = 0, s = 0, zs = 0, ss = 0;
            // Spans are ignored. An item is ordered by its top-left cell.
            gitter->getItemPosition(i, &z, &s, &zs, &ss);
            plaetze.append({z, s, gitter->itemAt(i)});
        }
        std::stable_sort(plaetze.begin(), plaetze.end(), [](const Platz& a, const Platz& b) {
            return a.zeile != b.zeile ? a.zeile < b.zeile : a.spalte < b.spalte;
        });
    } else if (auto* form = qobject_cast<QFormLayout*>(l)) {
        // Each form row gives label, field, then spanning item. The column stays 0, so list order
        // alone decides.
        for (int z = 0; z < form->rowCount(); ++z)
            for (auto rolle : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                if (QLayoutItem* item = form->itemAt(z, rolle))
                    plaetze.append({z, 0, item});
    } else {
        for (int i = 0; i < l->count(); ++i)
            plaetze.append({0, i, l->itemAt(i)});
        auto* box = qobject_cast<QBoxLayout*>(l);
        // Reversed box directions are flipped so the list follows the visual order on screen.
        if (box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop))
            std::reverse(plaetze.begin(), plaetze.end());
    }
    for (const Platz& p : plaetze) {
        // Spacer items have neither a widget nor a layout and are skipped.
        if (QWidget* w = p.item->widget())
            aus.append(w);
        else if (QLayout* innen = p.item->layout())
            ausLayout(innen, aus);
    }
}

bool eigeneOrdnung(const QLayout* l) {
    // Only these layout types are trusted for order. Children under any other layout are ordered
    // by position.
    return qobject_cast<const QBoxLayout*>(l) || qobject_cast<const QGridLayout*>(l) ||
           qobject_cast<const QFormLayout*>(l) || qobject_cast<const QStackedLayout*>(l);
}

QList<QWidget*> kinderInLesereihenfolge(QWidget* w) {
    if (auto* scroll = qobject_cast<QScrollArea*>(w))
        return scroll->widget() ? QList<QWidget*>{scroll->widget()} : QList<QWidget*>{};
    QList<QWidget*> kinder;
    for (QObject* o : w->children()) {
        auto* k = qobject_cast<QWidget*>(o);
        // Child windows such as dialogs are excluded. They get their own order.
        if (k && !k->isWindow())
            kinder.append(k);
    }
    QList<QWidget*> geordnet;
    if (QLayout* l = w->layout(); l && eigeneOrdnung(l)) {
        ausLayout(l, geordnet);
        // Keeps only direct, non-window children of w, so a widget appears once even if a layout
        // lists it.
        geordnet.removeIf([&](QWidget* k) { return !kinder.contains(k); });
    }
    QList<QWidget*> rest;
    for (QWidget* k : kinder)
        if (!geordnet.contains(k))
            rest.append(k);
    // Children from the layout come first, then all others by position.
    return geordnet + nachLage(rest);
}

void sammeln(QWidget* w, QList<QWidget*>& aus) {
    for (QWidget* k : kinderInLesereihenfolge(w)) {
        // A tab stop may also be a container, so it is both appended and descended into.
        if (tabHalt(k))
            aus.append(k);
        if (!inneresVerborgen(k))
            sammeln(k, aus);
    }
}

// The decorations the window manager puts around a window. Before its first showing a window
// has none yet: then those of a window already shown, or a usual title bar and border.
QMargins rahmenRaender(const QWidget* fenster) {
    const auto raender = [](const QWidget* w) {
        const QRect innen = w->geometry();
        const QRect aussen = w->frameGeometry();
        return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                        aussen.bottom() - innen.bottom());
    };
    // A created window whose frame differs from its geometry has already been decorated, so its
    // own margins are used.
    if (fenster->testAttribute(Qt::WA_WState_Created) && fenster->frameGeometry() != fenster->geometry())
        return raender(fenster);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != fenster && w->isVisible() && w->frameGeometry() != w->geometry())
            return raender(w);
    // The fallback when no decorated window exists yet.
    return {4, 30, 4, 4};
}

class FensterWaechter final : public QObject {
public:
    static constexpr const char* Name = "kbFensterWaechter";
    // Owned by the window and deleted with it. The object name lets fensterEinrichten detect an
    // existing watcher.
    explicit FensterWaechter(QWidget* fenster) : QObject(fenster) {
        setObjectName(QLatin1String(Name));
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* fenster = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Show) {
            // Fitting happens only once, so later showings do not undo a size the user chose.
            if (!m_eingepasst) {
                m_eingepasst = true;
                inBildschirmEinpassen(fenster);
            }
            tabReihenfolgeSetzen(fenster);
        }
        // After the window's own show handling, and whenever its layout changes (controls
        // added later, such as a newly opened ticket's page), once the events have settled.
        if ((e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest) && !m_geplant) {
            // m_geplant folds several events before the timer fires into one recomputation.
            m_geplant = true;
            // Timed against this, so the call is dropped if the watcher is deleted with its window
            // first.
            QTimer::singleShot(0, this, [this, fenster] {
                m_geplant = false;
                if (fenster->isVisible())
                    tabReihenfolgeSetzen(fenster);
            });
        }
        // Events are never consumed, so the window handles them as usual.
        return QObject::eventFilter(o, e);
    }

private:
    bool m_geplant = false;
    bool m_eingepasst = false;
};

} // namespace

QList<QWidget*> lesereihenfolge(QWidget* fenster) {
    QList<QWidget*> aus;
    // A null window gives an empty list.
    if (fenster)
        sammeln(fenster, aus);
    return aus;
}

void tabReihenfolgeSetzen(QWidget* fenster) {
    const QList<QWidget*> reihe = lesereihenfolge(fenster);
    // Chains neighbours pairwise. With fewer than two stops nothing changes.
    for (qsizetype i = 1; i < reihe.size(); ++i)
        QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

QRect InBereich(const QRect& aussen, const QRect& frei) {
    // Example: outer rectangle 400x300 at (1900,100) in free area 1920x1080 at (0,0). The size
    // stays the same, x is clamped to 1520 and y stays 100. A width of 2000 would shrink to 1920
    // at x 0.
    const QSize groesse = aussen.size().boundedTo(frei.size());
    // right() + 1 because QRect::right() is left + width - 1.
    const int x = std::clamp(aussen.left(), frei.left(), frei.right() + 1 - groesse.width());
    const int y = std::clamp(aussen.top(), frei.top(), frei.bottom() + 1 - groesse.height());
    return {QPoint(x, y), groesse};
}

void inBildschirmEinpassen(QWidget* fenster) {
    // Falls back to the primary screen. With no screen at all nothing is done.
    const QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    const QMargins rand = rahmenRaender(fenster);
    // WA_Moved marks a window moved by the program.
    const bool platziert = fenster->testAttribute(Qt::WA_Moved);
    // Not placed by the program: only its size matters, the window manager finds a place.
    const QRect aussen(platziert ? fenster->pos() : frei.topLeft(), fenster->size().grownBy(rand));
    const QRect ziel = InBereich(aussen, frei);
    const QSize neu = ziel.size().shrunkBy(rand);
    if (neu != fenster->size()) {
        // Smaller than planned: its tables and scroll areas take the difference.
        fenster->setMinimumSize(fenster->minimumSize().boundedTo(neu));
        // The maximum is only lowered if it was already limited, so an unlimited window stays at
        // QWIDGETSIZE_MAX.
        if (fenster->maximumWidth() < QWIDGETSIZE_MAX || fenster->maximumHeight() < QWIDGETSIZE_MAX)
            fenster->setMaximumSize(fenster->maximumSize().boundedTo(neu));
        fenster->resize(neu);
    }
    if (platziert && ziel.topLeft() != fenster->pos())
        fenster->move(ziel.topLeft());
}

void fensterEinrichten(QWidget* fenster, FensterArt art) {
    // A second call finds the existing watcher and returns, so no second filter is installed.
    if (fenster->findChild<QObject*>(QLatin1String(FensterWaechter::Name), Qt::FindDirectChildrenOnly))
        return;
    new FensterWaechter(fenster);
    if (art == FensterArt::Dialog)
        skin::escapeSchliesst(fenster);
    // A window that is already visible has missed its first Show, so its tab order is set here.
    if (fenster->isVisible())
        tabReihenfolgeSetzen(fenster);
}

} // namespace kb
