// Mouse events, pointer shapes, the zone bubble and the HTML text editor of a design window's
// widget, handed to the model handlers; and the routing of the main window's keys.
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "designer/qt/ClavierConcepteur.h"
#include "designer/qt/FenBulleInfosZones.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/MenusFenetreQt.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "qrb/StructQRB.h"
#include "zones/CommeZone.h"
#include "zones/ZoneTypeTexteHTML.h"
#include "zones/qt/FenEditeurHTML.h"

namespace {

// A button other than right and middle, side buttons included, counts as the left one.
BoutonSouris Bouton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton:
        return BoutonSouris::Droit;
    case Qt::MiddleButton:
        return BoutonSouris::Milieu;
    default:
        return BoutonSouris::Gauche;
    }
}

bool AvecShift(const QInputEvent* e)
{
    return e->modifiers().testFlag(Qt::ShiftModifier);
}

Qt::CursorShape FormeQt(FormeCurseur forme)
{
    switch (forme) {
    // Qt's F diagonal runs from top left to bottom right, its B diagonal from top right to bottom
    // left.
    case FormeCurseur::DiagonaleNOSE:
        return Qt::SizeFDiagCursor;
    case FormeCurseur::DiagonaleNESO:
        return Qt::SizeBDiagCursor;
    case FormeCurseur::Verticale:
        return Qt::SizeVerCursor;
    case FormeCurseur::Horizontale:
        return Qt::SizeHorCursor;
    case FormeCurseur::Croix:
        return Qt::CrossCursor;
    case FormeCurseur::Main:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// A key without a code gives 0, which TransmetToucheConcepteur still hands to the window.
int CodeTouche(int qt)
{
    switch (qt) {
    case Qt::Key_Left:
        return touche::Gauche;
    case Qt::Key_Right:
        return touche::Droite;
    case Qt::Key_Up:
        return touche::Haut;
    case Qt::Key_Down:
        return touche::Bas;
    case Qt::Key_Delete:
        return touche::Suppr;
    default:
        return 0;
    }
}

// Null until MontreBulle has created the bubble. Only direct children are searched, so the bubble
// of an inner window nested in a container is not taken for this window's own.
TFenBulleInfosZones* BulleDe(const QWidget* fenetre)
{
    return fenetre->findChild<TFenBulleInfosZones*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void TFenetreIntegreeQt::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    FormMouseDown(Bouton(e->button()), AvecShift(e), p.x(), p.y());
    // Accepted: a press on an inner window never reaches the window that holds its container.
    e->accept();
}

void TFenetreIntegreeQt::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    EtatSouris etat;
    etat.Shift = AvecShift(e);
    // On a move, button() names no button: the ones held down are read from buttons().
    etat.Gauche = e->buttons().testFlag(Qt::LeftButton);
    etat.Droit = e->buttons().testFlag(Qt::RightButton);
    FormMouseMove(etat, p.x(), p.y());
    e->accept();
}

void TFenetreIntegreeQt::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    FormMouseUp(Bouton(e->button()), AvecShift(e), p.x(), p.y());
    e->accept();
}

void TFenetreIntegreeQt::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click: the double-click handler, then the press itself.
    QPointer<TFenetreIntegreeQt> garde(this);
    // Qt sends this event in place of the second press, so FormMouseDown has to be called from
    // here. Another button skips the double-click handler and counts as a plain press.
    if (e->button() == Qt::LeftButton)
        FormDblClick();
    // The handler may have destroyed the window; the guard is then null and no member may be
    // touched.
    if (!garde)
        return;
    const QPoint p = e->position().toPoint();
    FormMouseDown(Bouton(e->button()), AvecShift(e), p.x(), p.y());
    e->accept();
}

void TFenetreIntegreeQt::leaveEvent(QEvent* e)
{
    FormMouseLeave();
    QWidget::leaveEvent(e);
}

void TFenetreIntegreeQt::DevientActive()
{
    // Calling an empty std::function would throw, and SurClic stays empty until someone sets it.
    if (SurClic)
        SurClic(this);
}

void TFenetreIntegreeQt::TraiteEvenementsEnAttente()
{
    // Queued calls run here too, such as the one posted by PosteOuvreProprietes, so a caller must
    // not rely on state it read before.
    QApplication::processEvents();
}

void TFenetreIntegreeQt::FixeCurseur(FormeCurseur forme)
{
    setCursor(FormeQt(forme));
}

void TFenetreIntegreeQt::MontreBulle(const std::string& ligne1, const std::string& ligne2, int x, int y)
{
    TFenBulleInfosZones* bulle = BulleDe(this);
    // Created at the first showing, then found again by BulleDe and reused.
    if (!bulle)
        bulle = new TFenBulleInfosZones(this);
    // Screen coordinates, 15 pixels right of and below the point: with the window's corner at
    // (300, 200), the point (100, 40) puts the bubble at (415, 255).
    bulle->move(mapToGlobal(QPoint(x, y)) + QPoint(15, 15));
    bulle->Affiche(ligne1, ligne2);
}

void TFenetreIntegreeQt::AfficheMenuPopup(const QPoint& global)
{
    TMenuSurgissant* m = DonneMenuPopup();
    if (!m || m->EstVide())
        return;
    // The menu takes the pointer: the window may hear that the pointer left it, which hides the
    // bubble.
    TFenBulleInfosZones* bulle = BulleDe(this);
    // Read before the menu opens, since afterwards the bubble may already be hidden.
    const bool montree = bulle && bulle->isVisible();
    const QMenu* menu = AfficheMenuFenetre(this, *m, global);
    if (montree)
        bulle->MontreHorsDe(menu->frameGeometry());
}

void TFenetreIntegreeQt::MasqueBulle()
{
    // A bubble is never created just to be hidden.
    if (TFenBulleInfosZones* bulle = BulleDe(this); bulle && bulle->isVisible())
        bulle->Masque();
}

bool TFenetreIntegreeQt::EditeTexteZoneHTML(TTableauZoneType& zone)
{
    // A zone of another type gives null: no editor opens and the result is false.
    auto* texte = CommeZone<TZoneTypeTexteHTML>(&zone);
    return texte && EditeTexteHTML(*texte, this);
}

bool TransmetToucheConcepteur(int touche, Qt::KeyboardModifiers modificateurs)
{
    TStructureQRB* doc = StructureQRBCourante;
    if (!doc || doc->Visionneur.ObjetsDessines.empty())
        return false;
    // Looked up at each key: a window destroyed since the last press is never reached.
    TFenetreIntegree* fenetre = FenetreIntegreeCourante ? FenetreIntegreeCourante : DonneFenetreActive(doc->Visionneur);
    if (!fenetre)
        return false;
    const int code = CodeTouche(touche);
    // Worked out before the key is handled, because handling it may change the selection.
    const bool agit = code != 0 && !fenetre->DonneSelection().empty();
    // The window gets the key even when the answer is false: Left with a zone selected returns
    // true, while F5 is passed on as 0 and returns false.
    fenetre->TraiteTouche(code, modificateurs.testFlag(Qt::ShiftModifier));
    return agit;
}
