#include "zones/qt/AdvCadre.h"

#include <algorithm>
#include <unordered_set>

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "base/Identifiants.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/CommeZone.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesCadre.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/qt/FabriqueSurfaceInterne.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

// The container whose inner surface is `surface`; null when it is none.
TAdvCadre* ConteneurDe(QWidget* surface)
{
    auto* c = surface ? dynamic_cast<TAdvCadre*>(surface->parentWidget()) : nullptr;
    return c && c->Surface == surface ? c : nullptr;
}

// The container whose surface holds a new control on `proprietaire` when that control is to lie
// on the anchor; null when it lies on `proprietaire` itself.
TAdvCadre* EnveloppeAncree(QWidget* proprietaire)
{
    TAdvCadre* c = ConteneurDe(proprietaire);
    return c && c->DonneNiveau() > TAdvCadre::ProfondeurDirecte ? c : nullptr;
}

// The parent of a new control on `proprietaire`: the anchor, where the holding container lies.
QWidget* ParentControle(QWidget* proprietaire)
{
    const TAdvCadre* e = EnveloppeAncree(proprietaire);
    return e ? e->parentWidget() : proprietaire;
}

QPoint OrigineSur(QWidget* proprietaire)
{
    const TAdvCadre* e = EnveloppeAncree(proprietaire);
    return e ? e->OrigineInterne() : QPoint();
}

// True when `w` is a control of the anchor nested (at any depth) in the container `e`.
bool DansGroupe(const QWidget* w, const TAdvCadre* e)
{
    const auto* c = dynamic_cast<const TAdvCadre*>(w);
    for (; c && c->EstAplati(); c = c->DonneEnveloppe())
        if (c->DonneEnveloppe() == e)
            return true;
    return false;
}

// The first widget child of `parent` above the one at `debut` that is not in `groupe`; null
// when there is none.
QWidget* PremierHorsGroupe(const QWidget* parent, qsizetype debut, const std::unordered_set<const QWidget*>& groupe)
{
    const QObjectList& enfants = parent->children();
    for (qsizetype i = std::max<qsizetype>(debut, 0); i < enfants.size(); ++i) {
        auto* w = qobject_cast<QWidget*>(enfants[i]);
        if (w && !w->isWindow() && !groupe.count(w))
            return w;
    }
    return nullptr;
}

// The title's place, on the line under the caption "Conteneur".
constexpr QPoint PosTitre{5, 22};

} // namespace

TAdvCadre::TAdvCadre(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                     TSurfaceConception* surfaceExterne, TTableauZoneType* zoneConteneur)
    : TAdvControleQt(ParentControle(proprietaire), gauche + OrigineSur(proprietaire).x(),
                     haut + OrigineSur(proprietaire).y(), largeur, hauteur, true)
{
    if (TAdvCadre* c = ConteneurDe(proprietaire))
        niveau_ = c->niveau_ + 1;
    if (TAdvCadre* e = EnveloppeAncree(proprietaire)) {
        aplati_ = true;
        enveloppe_ = e;
        racine_ = e->aplati_ ? e->racine_ : QPointer<TAdvCadre>(e);
        local_ = QRect(gauche, haut, largeur, hauteur);
        e->internes_.push_back(this);
    }
    interne_ = plat::Service<TFabriqueSurfaceInterne>().CreeSurfaceInterne(this, gauche, haut, largeur, hauteur);
    Surface = dynamic_cast<QWidget*>(interne_);
    if (!Surface) {
        delete interne_;   // not a widget: nothing would free it
        interne_ = nullptr;
    }
    if (interne_)
        interne_->DonneStructure()->LieAuConteneur(surfaceExterne, zoneConteneur);
    QWidget* support = Surface ? Surface.data() : this;
    LibelleConteneur = detail::NouveauLibelle(support, TexteZoneQt(textes::zones::Conteneur), true);
    LibelleConteneur->move(5, 5);
    ParentBackground = true;
    LibelleTitre = detail::NouveauLibelle(support, QString(), false);
    detail::PlaceSous(LibelleTitre, LibelleConteneur, PosTitre);
    ImagesFond = std::make_unique<TGestImagesFondQt>(support);
    if (niveau_ > ProfondeurDirecte && Surface)
        Surface->installEventFilter(this);
    if (aplati_) {
        visibleLocal_ = !isHidden();   // a child of a hidden widget shows with it
        // Made at the top of the anchor: down to the top of the zones of the holding surface.
        Empile(true);
        Suit();
    }
}

TAdvCadre::~TAdvCadre()
{
    DetruitImbrication();
    if (enveloppe_) {
        auto& freres = enveloppe_->internes_;
        freres.erase(std::remove(freres.begin(), freres.end(), this), freres.end());
    }
    for (TAdvCadre* c : internes_)
        c->enveloppe_ = nullptr;
    if (bouton_)
        bouton_->cadre_ = nullptr;
    delete LibelleConteneur.data();
    delete LibelleTitre.data();
    ImagesFond.reset();
    delete Surface.data();
}

TSurfaceConception* TAdvCadre::DonneSurfaceInterne()
{
    return DonneFenetreIntegree();
}

TSurfaceConception* TAdvCadre::DonneFenetreIntegree() const
{
    return Surface ? interne_ : nullptr;
}

void TAdvCadre::DetruitImbrication()
{
    TSurfaceConception* interne = DonneFenetreIntegree();
    if (!interne)
        return;
    // The nested containers, each after the one that holds it, with the surface data holding it.
    std::vector<std::pair<TStructFenetreIntegree*, TTableauZoneType*>> imbriques;
    std::vector<std::pair<TStructFenetreIntegree*, int>> pile{{interne->DonneStructure(), 1}};
    int profondeur = 0;
    while (!pile.empty()) {
        const auto [donnees, niveau] = pile.back();
        pile.pop_back();
        profondeur = std::max(profondeur, niveau);
        for (TTableauZoneType* z : donnees->DonneListeZones()) {
            if (TStructFenetreIntegree* s = z ? DonneStructConteneur(z->DonneControle()) : nullptr) {
                imbriques.emplace_back(donnees, z);
                pile.emplace_back(s, niveau + 1);
            }
        }
    }
    // A shallow nest goes the usual way: each zone with its control, surface and zones.
    if (profondeur <= ProfondeurDirecte)
        return;
    for (auto i = imbriques.rbegin(); i != imbriques.rend(); ++i)
        i->first->SupprimeZone(i->second);
}

QPoint TAdvCadre::OrigineInterne() const
{
    return pos() + (Surface ? Surface->pos() : QPoint());
}

QRect TAdvCadre::ClipInterne() const
{
    if (!Surface)
        return {};
    QRect r = geometry() & Surface->geometry().translated(pos());
    return aplati_ ? r & zoneVisible_ : r;
}

void TAdvCadre::Suit()
{
    const TAdvCadre* e = enveloppe_;
    if (!e)
        return;
    const QRect boite = local_.translated(e->OrigineInterne());
    if (boite != geometry())
        QWidget::setGeometry(boite);
    zoneVisible_ = e->ClipInterne();
    const QRect visible = boite & zoneVisible_;
    if (visible == boite)
        clearMask();
    else if (!visible.isEmpty())
        setMask(QRegion(visible.translated(-boite.topLeft())));
    // An empty box (a control just made, not placed yet) paints nothing: left as it is.
    const bool montre = visibleLocal_ && (boite.isEmpty() || !visible.isEmpty()) && !e->isHidden() && e->Surface &&
                        !e->Surface->isHidden();
    if (montre == isHidden())
        QWidget::setVisible(montre);
    setAttribute(Qt::WA_TransparentForMouseEvents, !ouvert_ || e->testAttribute(Qt::WA_TransparentForMouseEvents));
    if (bouton_)
        bouton_->Suit();
}

void TAdvCadre::PlanifieSuivi()
{
    if (internes_.empty())
        return;
    TAdvCadre* r = aplati_ ? racine_.data() : this;
    if (!r || r->suiviPlanifie_ || r->enSuivi_)
        return;
    r->suiviPlanifie_ = true;
    QMetaObject::invokeMethod(
        r,
        [r] {
            r->suiviPlanifie_ = false;
            r->SuitImbriques();
        },
        Qt::QueuedConnection);
}

void TAdvCadre::SuitImbriques()
{
    enSuivi_ = true;
    std::vector<TAdvCadre*> pile(internes_.rbegin(), internes_.rend());
    while (!pile.empty()) {
        TAdvCadre* c = pile.back();
        pile.pop_back();
        c->Suit();
        pile.insert(pile.end(), c->internes_.rbegin(), c->internes_.rend());
    }
    enSuivi_ = false;
}

std::vector<QWidget*> TAdvCadre::GroupeEmpile() const
{
    if (internes_.empty())
        return {const_cast<TAdvCadre*>(this)};
    std::unordered_set<const QWidget*> membres{this};
    std::vector<const TAdvCadre*> pile{this};
    while (!pile.empty()) {
        const TAdvCadre* c = pile.back();
        pile.pop_back();
        for (const TAdvCadre* i : c->internes_) {
            membres.insert(i);
            pile.push_back(i);
        }
    }
    std::vector<QWidget*> groupe;
    for (QObject* o : parentWidget()->children())
        if (membres.count(static_cast<QWidget*>(o)))
            groupe.push_back(static_cast<QWidget*>(o));
    return groupe;
}

void TAdvCadre::Empile(bool devant)
{
    QWidget* parent = parentWidget();
    if (!parent || (!aplati_ && internes_.empty())) {
        devant ? raise() : lower();
        return;
    }
    const std::vector<QWidget*> groupe = GroupeEmpile();
    const std::unordered_set<const QWidget*> membres(groupe.begin(), groupe.end());
    const QObjectList& enfants = parent->children();
    // The widget the group goes under: at the front, the first one above the group of the
    // holding container (the top of the parent for a control on its own surface); at the back,
    // the first one above the holding container (the bottom of the parent).
    QWidget* dessus = nullptr;
    if (!aplati_) {
        dessus = devant ? nullptr : PremierHorsGroupe(parent, 0, membres);
    } else if (const TAdvCadre* e = enveloppe_; e && devant) {
        for (qsizetype i = enfants.size(); i-- > 0;) {
            auto* w = qobject_cast<QWidget*>(enfants[i]);
            if (w == e || (w && DansGroupe(w, e)))
                break;
            if (w && !w->isWindow())
                dessus = w;
        }
    } else if (e) {
        dessus = PremierHorsGroupe(parent, enfants.indexOf(e) + 1, membres);
    }
    if (!dessus && groupe.size() == 1 && enfants.last() == this)
        return;   // already at the top (a control just made on the anchor)
    for (QWidget* w : groupe)
        dessus ? w->stackUnder(dessus) : w->raise();
}

int TAdvCadre::DonneGauche() const { return aplati_ ? local_.x() : x(); }
int TAdvCadre::DonneHaut() const { return aplati_ ? local_.y() : y(); }
int TAdvCadre::DonneLargeur() const { return aplati_ ? local_.width() : width(); }
int TAdvCadre::DonneHauteur() const { return aplati_ ? local_.height() : height(); }

void TAdvCadre::FixeGauche(int gauche)
{
    if (!aplati_)
        return TAdvControleQt::FixeGauche(gauche);
    PlaceSurAncre(QRect(QPoint(gauche, local_.y()), local_.size()));
}

void TAdvCadre::FixeHaut(int haut)
{
    if (!aplati_)
        return TAdvControleQt::FixeHaut(haut);
    PlaceSurAncre(QRect(QPoint(local_.x(), haut), local_.size()));
}

void TAdvCadre::FixeTailleWidget(int largeur, int hauteur)
{
    if (!aplati_)
        return TAdvControleQt::FixeTailleWidget(largeur, hauteur);
    PlaceSurAncre(QRect(local_.topLeft(), QSize(largeur, hauteur)));
}

void TAdvCadre::PlaceSurAncre(const QRect& boite)
{
    local_ = boite;
    Suit();
    PlanifieSuivi();   // also when hidden, where Qt holds the move event back
}

bool TAdvCadre::EstVisible() const
{
    return aplati_ ? visibleLocal_ : TAdvControleQt::EstVisible();
}

void TAdvCadre::setVisible(bool visible)
{
    if (aplati_) {
        visibleLocal_ = visible;
        Suit();
    } else {
        TAdvControleQt::setVisible(visible);
    }
    PlanifieSuivi();
}

void TAdvCadre::moveEvent(QMoveEvent* e)
{
    TAdvControleQt::moveEvent(e);
    PlanifieSuivi();
}

void TAdvCadre::resizeEvent(QResizeEvent* e)
{
    TAdvControleQt::resizeEvent(e);
    PlanifieSuivi();
}

bool TAdvCadre::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == Surface.data()) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            PlanifieSuivi();
            break;
        default:
            break;
        }
    }
    return TAdvControleQt::eventFilter(objet, e);
}

void TAdvCadre::PlaceContenu()
{
    if (!Surface)
        return;
    Surface->setGeometry(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut, LargeurContenu,
                         HauteurContenu);
    PlanifieSuivi();
    ImagesFond->DisposeImages(LargeurContenu, HauteurContenu, 0, 0, false);
    if (LibelleConteneur)
        LibelleConteneur->raise();
    if (LibelleTitre) {
        detail::PlaceSous(LibelleTitre, LibelleConteneur, PosTitre);
        LibelleTitre->raise();
    }
}

void TAdvCadre::AffecteTitre(const std::string& texte)
{
    if (!LibelleTitre)
        return;
    LibelleTitre->setText(plat::VersQString(texte));
    LibelleTitre->adjustSize();
    detail::PlaceSous(LibelleTitre, LibelleConteneur, PosTitre);
}

void TAdvCadre::AffecteCouleurFond(std::int32_t couleur)
{
    couleurFond_ = couleur;
    FixeCouleur(couleur);
    if (TSurfaceConception* s = DonneFenetreIntegree())
        s->FixeCouleurFond(couleur);
    const QColor inverse = CouleurQt(InverseCouleur(couleur & 0xFFFFFF));
    if (LibelleConteneur)
        detail::FixeCouleurTexte(LibelleConteneur, inverse);
    if (LibelleTitre)
        detail::FixeCouleurTexte(LibelleTitre, inverse);
}

void TAdvCadre::AffecteAccesOuvert(bool ouvert)
{
    ouvert_ = ouvert;
    // Closed, the control and everything on it let the mouse through to the holding surface; on
    // an anchor, so does it inside a closed container.
    const TAdvCadre* e = enveloppe_;
    const bool fermeAutour = e && e->testAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TransparentForMouseEvents, !ouvert || fermeAutour);
    PlanifieSuivi();
    if (LibelleConteneur)
        LibelleConteneur->setVisible(!ouvert);
    if (LibelleTitre)
        LibelleTitre->setVisible(!ouvert);
}

std::unique_ptr<TBoutonAcces> TAdvCadre::CreeBoutonAcces(TSurfaceConception* proprietaire)
{
    auto* parent = dynamic_cast<QWidget*>(proprietaire);
    if (!parent)
        return nullptr;
    if (!aplati_ || !enveloppe_ || parent != enveloppe_->Surface)
        return std::make_unique<TBoutonAccesQt>(parent, proprietaire);
    auto bouton = std::make_unique<TBoutonAccesQt>(parentWidget(), proprietaire, this);
    if (bouton_)
        bouton_->cadre_ = nullptr;
    bouton_ = bouton.get();
    return bouton;
}

TBoutonAccesQt::TBoutonAccesQt(QWidget* parent, TSurfaceConception* surface, TAdvCadre* cadre)
    : Bouton(new QPushButton(TexteZoneQt(textes::zones::cadre::AccesObjets), parent)), cadre_(cadre)
{
    QFont f = Bouton->font();
    f.setBold(true);
    Bouton->setFont(f);
    Bouton->setFocusPolicy(Qt::NoFocus);
    Bouton->move(0, 0);
    Dimensionne(100, 20);
    // The button is a child of the surface: the surface outlives every click.
    QObject::connect(Bouton, &QPushButton::clicked, Bouton, [surface] { surface->BtnClickObjetCadre(); });
    Bouton->hide();
}

TBoutonAccesQt::~TBoutonAccesQt()
{
    if (cadre_ && cadre_->bouton_ == this)
        cadre_->bouton_ = nullptr;
    delete Bouton.data();
}

void TBoutonAccesQt::Place(int gauche, int haut)
{
    coin_ = QPoint(gauche, haut);
    Suit();
}

void TBoutonAccesQt::Suit()
{
    const TAdvCadre* e = cadre_ ? cadre_->enveloppe_.data() : nullptr;
    if (Bouton)
        Bouton->move(coin_ + (e ? e->OrigineInterne() : QPoint()));
}

void TBoutonAccesQt::Dimensionne(int largeur, int hauteur)
{
    // Never narrower than its caption, which would show cut at both ends.
    if (Bouton)
        Bouton->resize(std::max(largeur, Bouton->sizeHint().width()), hauteur);
}

void TBoutonAccesQt::FixeVisible(bool visible)
{
    if (!Bouton)
        return;
    Bouton->setVisible(visible);
    if (visible)
        Bouton->raise();
}

bool TBoutonAccesQt::EstVisible() const
{
    return Bouton && !Bouton->isHidden();
}

int TBoutonAccesQt::DonneGauche() const { return Bouton ? coin_.x() : 0; }
int TBoutonAccesQt::DonneHaut() const { return Bouton ? coin_.y() : 0; }
int TBoutonAccesQt::DonneLargeur() const { return Bouton ? Bouton->width() : 0; }
int TBoutonAccesQt::DonneHauteur() const { return Bouton ? Bouton->height() : 0; }

TAdvControle* CreeControleCadre(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                int largeur, int hauteur)
{
    const auto* cadre = CommeZone<TZoneTypeHTMLCadre>(&zone);
    TSurfaceConception* reference = cadre && cadre->DonneSurfaceReference() ? cadre->DonneSurfaceReference()
                                                                             : proprietaire;
    auto* c = new TAdvCadre(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur, reference, &zone);
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    c->AffecteAccesOuvert(false);
    return c;
}

void InscritAdvCadre(TRegistreZones& r)
{
    r.InscritControle(ZONE_CADRE, CreeControleCadre);
}
