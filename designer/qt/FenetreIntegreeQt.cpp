#include "designer/qt/FenetreIntegreeQt.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "designer/qt/MenusFenetreQt.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/qt/AdvCadre.h"
#include "zones/qt/GestImagesFondQt.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

TDemandesRepeint demandes;

// True when `r` (in `w`'s coordinates) lies wholly outside the visible part of `w`'s window, that
// is outside the rectangle of some parent; as Qt clips a widget's paint, without masks. Only the
// nearest parents are looked at (a zone's widget is a few levels under the scroll box), so that
// a deep nest of containers, all in view, costs no walk to the window for each of its widgets.
bool HorsDeVue(const QWidget& w, QRect r)
{
    constexpr int NiveauxMax = 32;
    if (w.isWindow() || w.internalWinId() || w.graphicsEffect())
        return false;
    int niveaux = 0;
    for (const QWidget* x = &w; !x->isWindow() && niveaux++ < NiveauxMax;) {
        const QWidget* parent = x->parentWidget();
        if (!parent)
            return false;
        r.translate(x->pos());
        r &= parent->rect();
        if (r.isEmpty())
            return true;
        x = parent;
    }
    return false;
}

// Drops the repaint requests of widgets out of view (see TDemandesRepeint).
class TFiltreRepeintHorsVue final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::UpdateLater || !o->isWidgetType())
            return false;
        // The request's region lies inside the widget.
        const auto* w = static_cast<QWidget*>(o);
        const bool horsVue = HorsDeVue(*w, w->rect());
        ++(horsVue ? demandes.Ecartees : demandes.Gardees);
        return horsVue;
    }
};

// Installs the filter on the application once.
void InstalleFiltreRepeint()
{
    static QPointer<QObject> filtre;
    if (filtre || !QCoreApplication::instance())
        return;
    filtre = new TFiltreRepeintHorsVue(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtre);
}

} // namespace

const TDemandesRepeint& DemandesRepeint()
{
    return demandes;
}

TPanneauBordure::TPanneauBordure(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnabled(false);
    setGeometry(0, 0, 0, 0);
    show();
}

void TPanneauBordure::FixeCouleur(std::int32_t couleur)
{
    const QColor c = CouleurQt(couleur);
    if (c == Couleur)
        return;
    Couleur = c;
    update();
}

void TPanneauBordure::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Couleur);
}

// ---------------------------------------------------------------------------------------------

TFenetreIntegreeQt::TFenetreIntegreeQt(const TServicesSurface& services, QWidget* proprietaire, int gauche, int haut,
                                       int largeur, int hauteur, bool redimensionnable, bool encadree)
    : QWidget(proprietaire), TFenetreIntegree(services), Redimensionnable(redimensionnable)
{
    InstalleFiltreRepeint();
    InitialiseFenetre(redimensionnable, encadree);
    if (!encadree) {
        PanneauBordureHaut = new TPanneauBordure(this);
        PanneauBordureBas = new TPanneauBordure(this);
        PanneauBordureGauche = new TPanneauBordure(this);
        PanneauBordureDroite = new TPanneauBordure(this);
        FixeImagesFond(std::make_unique<TGestImagesFondQt>(this));
    }
    setGeometry(gauche, haut, largeur + LargeurBande, hauteur);
    setMinimumSize(LargeurBande + 10, 10);
    setMouseTracking(true);   // moves without a button show the bubble and the grips' pointer shapes
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFenetreIntegreeQt::FixeCouleurFond(std::int32_t couleur)
{
    FixeCouleur(CouleurQt(couleur));
}

void TFenetreIntegreeQt::FixeCouleur(const QColor& c)
{
    Couleur = c;
    update();
}

void TFenetreIntegreeQt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Couleur);
    if (LargeurBande > 0)
        p.fillRect(0, 0, LargeurBande, height(), CouleurQt(DonneCouleurBande()));
    if (Encadree) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void TFenetreIntegreeQt::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FormResize();
}

void TFenetreIntegreeQt::contextMenuEvent(QContextMenuEvent* e)
{
    AfficheMenuPopup(e->globalPos());
    e->accept();
}

void TFenetreIntegreeQt::DimensionnePanneauxBordures()
{
    if (PanneauBordureHaut)
        PanneauBordureHaut->resize(PanneauBordureHaut->width(), EpaisseurBordureHaut);
    if (PanneauBordureBas)
        PanneauBordureBas->resize(PanneauBordureBas->width(), EpaisseurBordureBas);
    if (PanneauBordureGauche)
        PanneauBordureGauche->resize(EpaisseurBordureGauche, PanneauBordureGauche->height());
    if (PanneauBordureDroite)
        PanneauBordureDroite->resize(EpaisseurBordureDroite, PanneauBordureDroite->height());
}

void TFenetreIntegreeQt::ColorePanneauxBordures()
{
    if (PanneauBordureHaut)
        PanneauBordureHaut->FixeCouleur(CouleurBordureHaut);
    if (PanneauBordureBas)
        PanneauBordureBas->FixeCouleur(CouleurBordureBas);
    if (PanneauBordureGauche)
        PanneauBordureGauche->FixeCouleur(CouleurBordureGauche);
    if (PanneauBordureDroite)
        PanneauBordureDroite->FixeCouleur(CouleurBordureDroite);
}

void TFenetreIntegreeQt::PosteOuvreProprietes(int nouveau)
{
    // Queued on the window itself: Qt drops the call when the window is destroyed first; the
    // guard covers a window deleted while the call runs its predecessors.
    QPointer<TFenetreIntegreeQt> fenetre(this);
    QMetaObject::invokeMethod(
        this,
        [fenetre, nouveau] {
            if (fenetre)
                fenetre->OuvreProprietesZone(nouveau != 0);
        },
        Qt::QueuedConnection);
}

void TFenetreIntegreeQt::EmpileControle(TTableauZoneType* zone, bool devant)
{
    if (!zone)
        return;
    if (auto* cadre = dynamic_cast<TAdvCadre*>(zone->DonneControle()))
        cadre->Empile(devant);   // with the containers nested in it that lie beside it
    else if (auto* w = dynamic_cast<QWidget*>(zone->DonneControle())) {
        if (devant)
            w->raise();
        else
            w->lower();
    }
    if (devant && zone->DonneType() == ZONE_CADRE) {
        auto* bouton = dynamic_cast<TBoutonAccesQt*>(static_cast<TZoneTypeHTMLCadre*>(zone)->BoutonAcces.get());
        if (bouton && bouton->Bouton)
            bouton->Bouton->raise();
    }
}

void TFenetreIntegreeQt::RedisposeVue()
{
    const TStructureQRB* doc = DonneDocument();
    if (!doc)
        return;
    const auto& entrees = doc->Visionneur.ObjetsDessines;
    // A window that is no entry of the view (a standard list's) moves nothing.
    const bool listee = std::any_of(entrees.begin(), entrees.end(), [this](const auto& e) {
        const auto* q = dynamic_cast<const TStructureObjDessinesQt*>(e.get());
        return q && q->Fenetre == this && q->Controle;
    });
    if (!listee)
        return;
    // Entries are children of the scroll box's page, in page coordinates: the scroll position
    // does not enter their tops.
    QWidget* page = parentWidget();
    QScrollArea* boite = nullptr;
    for (QWidget* w = page; w; w = w->parentWidget())
        if ((boite = qobject_cast<QScrollArea*>(w)))
            break;
    int s = 0;
    bool apres = false;
    for (const auto& e : entrees) {
        auto* q = dynamic_cast<TStructureObjDessinesQt*>(e.get());
        if (!q)
            continue;
        // A window entry whose widget is gone (its form was deleted before the view was rebuilt)
        // keeps only its spacing: its pointer is not followed.
        if (TFenetreIntegree* f = q->Controle ? q->Fenetre : nullptr) {
            if (f == this)
                apres = true;
            if (apres)
                f->Place(f->DonneGauche(), s);
            s += q->Espacement + f->DonneHauteur();
            continue;
        }
        QWidget* c = q->Controle.data();
        if (!c) {
            s += q->Espacement;
            continue;
        }
        if (apres) {
            c->move(c->x(), s);
            if (boite && !qobject_cast<QScrollArea*>(c))
                c->resize(std::max(0, boite->horizontalScrollBar()->maximum() + boite->width() - c->x() - 20),
                          c->height());
        }
        s += q->Espacement;
    }
    // The page grows with the windows so that the scroll box reaches the last one.
    if (boite && page && boite->widget() == page)
        page->resize(page->width(), std::max(s, boite->viewport()->height()));
}

TSurfaceConception* TFabriqueSurfaceInterneQt::CreeSurfaceInterne(QWidget* proprietaire, int gauche, int haut,
                                                                  int largeur, int hauteur)
{
    const TFenetreIntegree* englobante = nullptr;
    for (QWidget* w = proprietaire; w && !englobante; w = w->parentWidget())
        englobante = dynamic_cast<const TFenetreIntegree*>(w);
    if (!englobante)
        return nullptr;
    auto* s = new TFenetreIntegreeQt(englobante->DonneServices(), proprietaire, gauche, haut, largeur, hauteur, true,
                                     true);
    s->show();
    return s;
}
