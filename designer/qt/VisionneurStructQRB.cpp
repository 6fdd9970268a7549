/*
 * Lays a QRB document out as a vertical page of header bars, column strips and design windows, and
 * runs the actions of the bars. Construit clears the view's entries and calls Dispose, which walks
 * the document in order and moves a running y down the page. A bar takes its menu, icons and label
 * from DecritPanneau; clicks end in ExecuteAction or ActiveIcone, which change the document and
 * post a redraw. Since a rebuild deletes the bars, GardeHandler counts running handlers and
 * Construit puts the rebuild off until the count is back to zero.
 */
#include "designer/qt/VisionneurStructQRB.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidgetAction>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "designer/ClasseursOnglets.h"
#include "designer/DescriptionPanneau.h"
#include "designer/FenetreIntegree.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ProprietesStructure.h"
#include "designer/ProprietesTraitement.h"
#include "designer/StructureEcran.h"
#include "designer/SuppressionNoeud.h"
#include "designer/qt/AjoutTraitementQt.h"
#include "designer/qt/FenChoixQRBExterne.h"
#include "designer/qt/FenDispositionSmartphone.h"
#include "designer/qt/FenOrdreBlocs.h"
#include "designer/qt/FenZonesSysteme.h"
#include "designer/qt/ProprietesFormulaireQt.h"
#include "platform/Nombres.h"
#include "platform/Pompe.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/CommeElement.h"
#include "qrb/TypesTraitement.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TableauZoneType.h"

namespace {

constexpr int Indentation = 30;
constexpr int HauteurBarre = 30;
constexpr int NiveauxIndentes = 64;

bool CommencePar(const std::string& s, const char* debut)
{
    return s.rfind(debut, 0) == 0;
}

// The type of the screen `traitement` (the nearest tpl_traitement above an item); -1 without one.
int TypeEcran(const TtplBlocQRB* traitement)
{
    return traitement ? traitement->DonneTypeTraitement() : -1;
}

// The left edge of an entry at `niveau`: one indentation a level, the same for every level past
// NiveauxIndentes so that a deep nest keeps the page a sane width.
int Gauche(int niveau)
{
    // Level 3 starts at 90 pixels, and level 100 is held to 64 and starts at 1920.
    return Indentation * std::clamp(niveau, 0, NiveauxIndentes);
}

int LargeurBarre(int gauche)
{
    QScrollArea* c = plat::Service<TServicesFenPrinc>().DonneContainer();
    // The scroll maximum is the part of the page now out of view, so adding the box width makes
    // the bar span the page less a 20 pixel margin. With a maximum of 200, a box 800 wide and a
    // left edge of 60 the bar is 920 wide.
    return c ? c->horizontalScrollBar()->maximum() + c->width() - gauche - 20 : 0;
}

// Adds one header bar at `y` and moves `y` below it. The `true` given to the entry makes it the
// bar's owner, so clearing ObjetsDessines deletes the bar. The bar hides itself while it is being
// built, hence the show() at the end.
void AjouteBarre(TVisionneurStructQRB& vue, const TVoisinagePanneaux* voisinage, TGeneriqueQRB* e, int& y,
                 int niveau)
{
    QWidget* page = PageStructure();
    if (!page)
        return;
    const int gauche = Gauche(niveau);
    auto* barre = new TBuilderPanel(&vue, e, page, gauche, y, LargeurBarre(gauche), HauteurBarre, voisinage);
    auto entree = std::make_unique<TStructureObjDessinesQt>(barre, true);
    entree->Espacement = HauteurBarre;
    vue.ObjetsDessines.push_back(std::move(entree));
    y += HauteurBarre;
    barre->show();
}

// The first two forms under a block, in document order (null when fewer).
using DeuxFormulaires = std::array<TFormulaireQRB*, 2>;
using FormulairesDesBlocs = std::unordered_map<const TtplBlocQRB*, DeuxFormulaires>;

// The first two forms under every screen and tab of the lists, found in one walk of the nest
// (explicit stack): the layout asks for them without walking each block's nest again.
FormulairesDesBlocs PremiersFormulaires(const TListeElementsQRB& elements)
{
    // One list being walked: Bloc is the block that holds it, null for the starting list, and
    // Trouves collects the first two forms met so far in it and in its finished sub-blocks.
    struct Cadre {
        const TListeElementsQRB* Elements;
        const TtplBlocQRB* Bloc;
        size_t Suivant;
        DeuxFormulaires Trouves;
    };
    auto ajoute = [](DeuxFormulaires& d, TFormulaireQRB* f) {
        if (!d[0])
            d[0] = f;
        else if (!d[1])
            d[1] = f;
    };
    FormulairesDesBlocs r;
    std::vector<Cadre> pile{{&elements, nullptr, 0, {}}};
    while (!pile.empty()) {
        Cadre& haut = pile.back();
        if (haut.Suivant >= haut.Elements->size()) {
            // Both values are copied before the pop, which destroys the frame that `haut` refers
            // to.
            const DeuxFormulaires trouves = haut.Trouves;
            const TtplBlocQRB* bloc = haut.Bloc;
            pile.pop_back();
            if (bloc && (bloc->Nom == "tpl_traitement" || bloc->Nom == "tpl_onglet"))
                r[bloc] = trouves;
            // A finished block hands its forms up before the parent reads its next item, which
            // keeps document order. A block with form A followed by a sub-block with B and C ends
            // with A and B, and C is dropped because both places are taken.
            if (!pile.empty())
                for (TFormulaireQRB* f : trouves)
                    if (f)
                        ajoute(pile.back().Trouves, f);
            continue;
        }
        // The index moves on before a push, because push_back may move the frames in memory and
        // leave `haut` dangling.
        TGeneriqueQRB* e = (*haut.Elements)[haut.Suivant++].get();
        if (!e)
            continue;
        if (e->Type == QRB_FORMULAIRE)
            ajoute(haut.Trouves, CommeElement<TFormulaireQRB>(e));
        else if (e->Type == QRB_BLOC) {
            const auto* b = CommeElement<TtplBlocQRB>(e);
            pile.push_back({&b->Enfants, b, 0, {}});
        }
    }
    return r;
}

// The first two forms under the block: from the walk when it saw the block, else counted here.
DeuxFormulaires DeuxPremiers(const FormulairesDesBlocs& connus, const TtplBlocQRB& b)
{
    // When a list is laid out on its own, the walk starts below the block that holds it, so that
    // block is not in the map although a form may ask about it as its parent.
    if (const auto it = connus.find(&b); it != connus.end())
        return it->second;
    std::vector<TFormulaireQRB*> formulaires;
    b.RecenseFormulaires(formulaires);
    return {formulaires.size() > 0 ? formulaires[0] : nullptr, formulaires.size() > 1 ? formulaires[1] : nullptr};
}

// The form of a standard list's rows: the first form of its body block, which has a design
// window; else its second form, the first being the heading row's. A list without a heading
// block has its rows in its first form.
TFormulaireQRB* FormulaireLignes(const FormulairesDesBlocs& connus, const TtplBlocQRB& ecran)
{
    // Only direct children of the body block are looked at. If there is no such block, or it holds
    // no form directly, the search falls through to the screen's second form, which is null when
    // there are fewer than two.
    if (const TtplBlocQRB* corps = ecran.ChercheBloc("tpl_bloc_corps", true))
        for (const auto& e : corps->Enfants)
            if (e && e->Type == QRB_FORMULAIRE)
                return CommeElement<TFormulaireQRB>(e);
    return DeuxPremiers(connus, ecran)[1];
}

// Adds the strip that shows the column zones of a standard list as labels side by side. It stands
// in for the list's forms, which Dispose does not draw for this type of screen.
void AjouteBandeColonnes(TVisionneurStructQRB& vue, const FormulairesDesBlocs& connus, const TtplBlocQRB* b, int& y,
                         int niveau)
{
    TFormulaireQRB* lignes = FormulaireLignes(connus, *b);
    // Without a form of the rows or without its window there is no strip.
    if (!lignes || !lignes->Fenetre)
        return;
    QWidget* page = PageStructure();
    if (!page)
        return;
    auto* bande = new QScrollArea(page);
    bande->setGeometry(Gauche(niveau) + 30, y, 1000, 50);
    auto* contenu = new QWidget;
    int x = 10;
    for (const TTableauZoneType* z : lignes->Fenetre->DonneStructure()->DonneListeZones()) {
        if (!z)
            continue;
        auto* l = new QLabel(plat::VersQString(" " + z->Id + " "), contenu);
        QFont f = l->font();
        f.setPointSize(10);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::Window, QColor(0, 0, 64));
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->adjustSize();
        l->setGeometry(x, 0, l->width(), 25);
        // Labels are packed with a 5 pixel gap: one that is 60 wide at x = 10 puts the next at 75.
        x += l->width() + 5;
    }
    // The content is at least as wide as the strip, and a longer row of labels makes the strip
    // scroll sideways.
    contenu->resize(std::max(x, 1000), 25);
    bande->setWidget(contenu);
    bande->show();
    auto entree = std::make_unique<TStructureObjDessinesQt>(bande, true);
    // The strip is 50 high plus a gap of 5; the spacing kept in the entry and the step added to
    // `y` must stay equal.
    entree->Espacement = 55;
    vue.ObjetsDessines.push_back(std::move(entree));
    y += 55;
}

// A block whose name is not accepted here is skipped with its whole nest, since Dispose then never
// pushes its children. The last test is a prefix, so "tpl_bloc_corps" passes.
bool BlocMontre(const std::string& nom)
{
    return nom == "tpl_traitement" || nom == "tpl_classeur_onglets" || nom == "tpl_onglet" || nom == "tpl_contexte" ||
           nom == "tpl_template" || nom == "tpl_qrb_externe" || CommencePar(nom, "tpl_bloc");
}

// Whether the block gets a header bar; `traitement` is the nearest tpl_traitement above it and
// `t` its type.
bool AvecBarre(const TtplBlocQRB& b, const TtplBlocQRB* traitement, int t)
{
    // A template is shown through its children alone: with no bar, they stay at its own
    // indentation level.
    if (b.Nom == "tpl_template")
        return false;
    // Contexts lose their bar inside standard and fixed form screens, and "tpl_bloc" blocks inside
    // standard lists. One that has no parent or no screen above it falls through and gets its bar.
    if (b.Nom == "tpl_contexte" && b.Parent && traitement)
        return t != TRAITEMENT_FORMULAIRE_STANDARD && t != TRAITEMENT_FORMULAIRE_FIXE;
    if (CommencePar(b.Nom, "tpl_bloc") && b.Parent && traitement)
        return t != TRAITEMENT_LISTE_STANDARD;
    return true;
}

// One list being laid out: its next item, the indentation level of its items and the type of
// the screen (nearest tpl_traitement) above them, -1 without one.
struct NiveauDispose {
    const TListeElementsQRB* Elements;
    size_t Suivant;
    int Niveau;
    const TtplBlocQRB* Traitement;
    int Type;
};

// Lays the items out in document order, a block's shown children right after its own entries.
// The nest is walked with an explicit stack: a QRB nested however deep costs no stack.
void Dispose(TVisionneurStructQRB& vue, const TListeElementsQRB& elements, int& y, int niveau)
{
    // The list may start inside a screen, so the first element that is not null tells which screen
    // encloses it. An empty list leaves this null and the type at -1.
    const TtplBlocQRB* traitementRacine = nullptr;
    for (const auto& e : elements)
        if (e) {
            traitementRacine = e->DonneTraitement();
            break;
        }
    const FormulairesDesBlocs formulaires = PremiersFormulaires(elements);
    // Built once for the whole layout and shared by the bars. It lives only for this call, and a
    // bar uses the pointer during its construction without keeping it.
    std::optional<TVoisinagePanneaux> voisinage;
    if (vue.Document)
        voisinage.emplace(*vue.Document);
    const TVoisinagePanneaux* autour = voisinage ? &*voisinage : nullptr;
    std::vector<NiveauDispose> pile{{&elements, 0, niveau, traitementRacine, TypeEcran(traitementRacine)}};
    while (!pile.empty()) {
        NiveauDispose& haut = pile.back();
        if (haut.Suivant >= haut.Elements->size()) {
            pile.pop_back();
            continue;
        }
        TGeneriqueQRB* e = (*haut.Elements)[haut.Suivant++].get();
        // These are copied out of the frame because the push_back calls below may move the stack
        // and invalidate `haut`.
        const int n = haut.Niveau;
        const TtplBlocQRB* traitement = haut.Traitement;
        const int typeEcran = haut.Type;
        if (!e)
            continue;
        switch (e->Type) {
        case QRB_BLOC: {
            auto* b = CommeElement<TtplBlocQRB>(e);
            if (!BlocMontre(b->Nom))
                break;
            const bool barre = AvecBarre(*b, traitement, typeEcran);
            if (barre)
                AjouteBarre(vue, autour, b, y, n);
            if (b->Nom == "tpl_traitement") {
                const int type = b->DonneTypeTraitement();
                if (type == TRAITEMENT_LISTE_STANDARD)
                    AjouteBandeColonnes(vue, formulaires, b, y, n);
                // The children go one level deeper only if a bar was drawn above them. A screen
                // also becomes the enclosing screen for what lies below it, whereas other blocks
                // pass on the one they were given.
                pile.push_back({&b->Enfants, 0, barre ? n + 1 : n, b, type});
            } else {
                pile.push_back({&b->Enfants, 0, barre ? n + 1 : n, traitement, typeEcran});
            }
            break;
        }
        case QRB_FORMULAIRE: {
            auto* f = CommeElement<TFormulaireQRB>(e);
            const int t = typeEcran;
            if (t == TRAITEMENT_LISTE_STANDARD)
                break;
            // A form in a standard form screen gets its own bar under a template, or in a tab that
            // holds at least two forms. A tab with a single form needs none, as the tab's bar
            // already stands for it.
            if (t == TRAITEMENT_FORMULAIRE_STANDARD && f->Parent &&
                (f->Parent->Nom == "tpl_template" ||
                 (f->Parent->Nom == "tpl_onglet" && DeuxPremiers(formulaires, *f->Parent)[1])))
                AjouteBarre(vue, autour, f, y, n);
            TFenetreIntegree* w = f->Fenetre;
            auto* widget = dynamic_cast<QWidget*>(w);
            // The entry is made with `false`, so it does not own the design window, and clearing
            // the entries during a rebuild leaves the window alive. A form without a window still
            // gets an entry and its spacing.
            auto entree = std::make_unique<TStructureObjDessinesQt>(widget, false, w);
            entree->Espacement = t == TRAITEMENT_FORMULAIRE_FIXE ? 20 : 50;
            const int espacement = entree->Espacement;
            vue.ObjetsDessines.push_back(std::move(entree));
            if (w) {
                // Qt hides a widget when its parent changes, so this has to come before the window
                // is made visible.
                if (QWidget* page = PageStructure(); widget && page && widget->parentWidget() != page)
                    widget->setParent(page);
                // The view is captured by reference and must therefore outlive the clicks of this
                // window.
                if (auto* fq = dynamic_cast<TFenetreIntegreeQt*>(w))
                    fq->SurClic = [&vue](TFenetreIntegreeQt* cible) { ActiveFenetre(vue, cible); };
                w->EnChargement = true;
                w->FixeVisible(true);
                w->FinChargement();
                w->Place(Gauche(n), y);
                // The window's height is added here and the spacing after it: a window 200 high at
                // y = 100 puts the next item at 350, or at 320 in a fixed form screen.
                y += w->DonneHauteur();
            }
            y += espacement;
            break;
        }
        case QRB_GROUPE:
        // Groups and floating containers get a bar but are not walked into, so nothing below them
        // is laid out.
        case QRB_CONTENEUR_FLOTTANT:
            AjouteBarre(vue, autour, e, y, n);
            break;
        default:
            break;
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------


// ---------------------------------------------------------------------------------------------
// Header bars

namespace {

constexpr int TailleIcone = 16;

// Red is in the low byte: 0xFF8000 gives red 0, green 128, blue 255.
QColor Couleur(std::int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void MarqueModifie()
{
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(true);
}

// Asks for a full redraw through the service. The handlers here use this instead of calling
// Construit, which would delete the bars they run in.
void Redessine()
{
    plat::Service<TServiceRedessinComplet>().PosteRedessinComplet();
}

// Header-bar handlers running (a rebuild waits for them) and a rebuild put off meanwhile.
int HandlersEnCours = 0;
// Set while Construit clears and lays out the view, so that a rebuild requested from inside it is
// noted and not nested.
bool ReconstructionEnCours = false;
bool ReconstructionDifferee = false;

// Counts a running handler; the last one to end runs a rebuild that was put off.
class GardeHandler {
public:
    GardeHandler() { ++HandlersEnCours; }
    ~GardeHandler()
    {
        // Handlers nest: an icon that calls ExecuteAction brings the count to 2, and only the
        // outer guard brings it to 0. The flag is cleared before the redraw is posted, so the
        // request is not answered twice.
        if (--HandlersEnCours == 0 && ReconstructionDifferee) {
            ReconstructionDifferee = false;
            Redessine();
        }
    }
    GardeHandler(const GardeHandler&) = delete;
    GardeHandler& operator=(const GardeHandler&) = delete;
};

// The icons' pictures: simple shapes on a coloured square.
QPixmap Image(ImagePanneau image)
{
    QPixmap p(TailleIcone, TailleIcone);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Besides drawing the square, this leaves a white pen 2 wide and no brush, which the strokes
    // after each call rely on. It must be called first in each case.
    auto carre = [&](QColor c) {
        g.setPen(c.darker(150));
        g.setBrush(c);
        g.drawRoundedRect(QRectF(0.5, 0.5, TailleIcone - 1, TailleIcone - 1), 3, 3);
        g.setPen(QPen(Qt::white, 2));
        g.setBrush(Qt::NoBrush);
    };
    switch (image) {
    case ImagePanneau::Proprietes:
        carre(QColor(70, 110, 200));
        for (int y : {5, 8, 11})
            g.drawLine(4, y, 12, y);
        break;
    case ImagePanneau::ListeFormules:
        carre(QColor(150, 90, 180));
        g.drawLine(5, 4, 11, 4);
        g.drawLine(5, 4, 5, 12);
        g.drawLine(5, 8, 9, 8);
        break;
    case ImagePanneau::ListeAide:
        carre(QColor(40, 150, 170));
        g.drawEllipse(QPointF(8, 8), 4, 4);
        break;
    case ImagePanneau::ListeCombo:
        carre(QColor(60, 140, 90));
        g.drawRect(3, 5, 10, 6);
        break;
    case ImagePanneau::ListeZonesSysteme:
        carre(QColor(120, 120, 120));
        g.drawRect(4, 4, 8, 8);
        break;
    case ImagePanneau::ColonnesListeSimple:
        carre(QColor(200, 150, 40));
        for (int x : {5, 8, 11})
            g.drawLine(x, 4, x, 12);
        break;
    case ImagePanneau::AjoutTraitement:
    case ImagePanneau::AjoutCtxEntete:
    case ImagePanneau::AjoutCtxPied:
        carre(QColor(40, 160, 60));
        g.drawLine(8, 4, 8, 12);
        g.drawLine(4, 8, 12, 8);
        // The three adding icons share a plus sign; the heading one has an extra line above it at
        // y = 2 and the footer one a line below it at y = 14.
        if (image != ImagePanneau::AjoutTraitement)
            g.drawLine(3, image == ImagePanneau::AjoutCtxEntete ? 2 : 14, 13,
                       image == ImagePanneau::AjoutCtxEntete ? 2 : 14);
        break;
    case ImagePanneau::Ordonne:
        carre(QColor(210, 120, 30));
        g.drawLine(8, 3, 8, 13);
        g.drawLine(5, 6, 8, 3);
        g.drawLine(11, 6, 8, 3);
        g.drawLine(5, 10, 8, 13);
        g.drawLine(11, 10, 8, 13);
        break;
    case ImagePanneau::Supprime:
        carre(QColor(200, 50, 50));
        g.drawLine(5, 5, 11, 11);
        g.drawLine(11, 5, 5, 11);
        break;
    case ImagePanneau::Mobile:
        carre(QColor(50, 50, 70));
        g.drawRoundedRect(QRectF(5, 3, 6, 10), 1, 1);
        break;
    }
    return p;
}

// An icon of a header bar: a picture whose mouse press runs the bar's handler for it.
class IconeBarre : public QLabel {
public:
    IconeBarre(TBuilderPanel* barre, TIconePanneau icone) : QLabel(barre), barre_(barre), icone_(std::move(icone))
    {
        setPixmap(Image(icone_.Image));
        setAttribute(Qt::WA_TranslucentBackground);
        setToolTip(plat::VersQString(icone_.Bulle));
        setObjectName(icone_.Nom.empty() ? QString() : QString::fromLatin1(icone_.Nom));
        resize(TailleIcone, TailleIcone);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // Accepting the press keeps it from going on to the bar, which would otherwise select
        // itself for any icon. ActiveIcone decides which icons select.
        e->accept();
        barre_->ActiveIcone(icone_, e->button());
    }

private:
    TBuilderPanel* barre_;
    TIconePanneau icone_;
};

// A caption label whose press selects its bar like a press on the bar.
class LibelleBarre : public QLabel {
public:
    explicit LibelleBarre(TBuilderPanel* barre) : QLabel(barre), barre_(barre) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // The press is accepted because the label has already passed it on; the button is handed
        // over as it matters to a pending move.
        e->accept();
        barre_->Selectionne(e->button());
    }

private:
    TBuilderPanel* barre_;
};

// A menu title: bold white caption (without "&") centred on medium grey.
QWidgetAction* TitreMenu(QMenu* menu, const std::string& libelle)
{
    auto* action = new QWidgetAction(menu);
    QString texte = plat::VersQString(libelle);
    texte.remove(QLatin1Char('&'));
    auto* l = new QLabel(texte);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(160, 160, 164));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setContentsMargins(4, 2, 4, 2);
    // The widget action becomes the owner of the label.
    action->setDefaultWidget(l);
    action->setText(texte);
    action->setEnabled(false);
    return action;
}

TFenetreIntegree* FenetrePremierFormulaire(TGeneriqueQRB* noeud)
{
    if (!noeud)
        return nullptr;
    // For a form the search starts from its parent block, so the result is the window of the first
    // form in that block, which need not be the form given. Node types other than form and block
    // give null, as does a first form that has no window.
    TtplBlocQRB* bloc = noeud->Type == QRB_FORMULAIRE ? noeud->Parent
                        : noeud->Type == QRB_BLOC     ? CommeElement<TtplBlocQRB>(noeud)
                                                      : nullptr;
    if (!bloc)
        return nullptr;
    std::vector<TFormulaireQRB*> formulaires;
    bloc->ListeFormulaires(formulaires);
    return formulaires.empty() || !formulaires[0] ? nullptr : formulaires[0]->Fenetre;
}

TtplBlocQRB* Bloc(TGeneriqueQRB* noeud)
{
    return CommeElement<TtplBlocQRB>(noeud);
}

} // namespace

TBuilderPanel::TBuilderPanel(TVisionneurStructQRB* vue, TGeneriqueQRB* noeud, QWidget* parent, int gauche, int haut,
                             int largeur, int hauteur, const TVoisinagePanneaux* voisinage)
    : QFrame(parent), MenuActions(nullptr), Libelle(nullptr), Visionneur(vue), Noeud(noeud)
{
    hide();
    setGeometry(gauche, haut, largeur, hauteur);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // The menu must exist before Construit runs, since that fills it. The bar is its parent and
    // deletes it.
    MenuActions = new QMenu(this);
    Construit(voisinage);
}

TBuilderPanel::~TBuilderPanel()
{
    // Keeps the view from holding a pointer to a destroyed bar.
    if (Visionneur && Visionneur->Selection == this)
        Visionneur->Selection = nullptr;
}

void TBuilderPanel::Construit(const TVoisinagePanneaux* voisinage)
{
    // An empty document stands in when the view has none, so that the node can still be described.
    // The neighbourhood was built for a real document and is dropped in that case.
    static const TStructureQRB vide;
    const TStructureQRB& doc = Visionneur && Visionneur->Document ? *Visionneur->Document : vide;
    if (&doc == &vide)
        voisinage = nullptr;
    const TDescriptionPanneau d = DecritPanneau(doc, Noeud, voisinage);
    Panneau = d.Panneau;
    TypeNoeud = d.TypeNoeud;
    TtplBlocQRB* b = Bloc(Noeud);
    if (TypeNoeud == 2 && b) {
        // A tab outside a screen (not EstOngletTraitement).
        const TtplBlocQRB* racine = voisinage ? voisinage->Racine(*b) : b->DonneRacine();
        // Read by mouseMoveEvent, which shows these tabs as places where a screen being moved can
        // be dropped.
        ongletPrincipal_ = !(racine && racine->Nom == "tpl_traitement");
    }
    for (const TEntreeMenuPanneau& e : d.Menu) {
        switch (e.Sorte) {
        case TEntreeMenuPanneau::Genre::Separateur:
            MenuActions->addSeparator();
            break;
        case TEntreeMenuPanneau::Genre::Titre:
            MenuActions->addAction(TitreMenu(MenuActions, e.Libelle));
            break;
        case TEntreeMenuPanneau::Genre::LigneVide:
            MenuActions->addAction(QString())->setEnabled(false);
            break;
        case TEntreeMenuPanneau::Genre::Commande: {
            QAction* a = MenuActions->addAction(plat::VersQString(e.Libelle));
            const int tag = e.Tag;
            a->setData(tag);
            // The bar is the connection's context, so the connection ends with the bar and the
            // captured `this` cannot outlive it.
            QObject::connect(a, &QAction::triggered, this, [this, tag] { ExecuteAction(tag); });
            break;
        }
        }
    }
    int x = 4;
    for (const TIconePanneau& i : d.Icones) {
        auto* icone = new IconeBarre(this, i);
        icone->move(x, 4);
        // Icons are 16 wide and stand 23 apart, which leaves 7 between them.
        x += 23;
    }
    Libelle = new LibelleBarre(this);
    // Puts the label 5 pixels after the last icon by taking back the 7 pixel gap. With two icons x
    // is 50, so the label is at 48 and the second icon ends at 43; without icons it is at 9.
    Libelle->move(x + 5 - (d.Icones.empty() ? 0 : 23 - TailleIcone), 7);
    Libelle->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = Libelle->font();
    f.setBold(true);
    f.setPointSize(9);
    Libelle->setFont(f);
    // Comes last because it needs the label. It also replaces the point size set above with the
    // one from the description.
    ActualiseLibelle();
}

QString TBuilderPanel::DonneTitre() const
{
    return Libelle ? Libelle->text() : QString();
}

// Reads the label part of the description again and applies it, so a change in the node shows
// without rebuilding the bar. The colours are stored before the look is chosen, because
// RestaureApparence reads them, and a selected bar keeps its selected look.
void TBuilderPanel::ActualiseLibelle()
{
    TDescriptionPanneau d;
    DecritLibelle(Noeud, d);
    Souligne = d.Souligne;
    Italique = d.Italique;
    QFont f = Libelle->font();
    f.setPointSize(d.TaillePolice);
    Libelle->setFont(f);
    Libelle->setText(plat::VersQString(d.Libelle));
    Libelle->adjustSize();
    AffecteCouleurs(d.CouleurFond, d.CouleurTexte);
    if (Visionneur && Visionneur->Selection == this)
        ApparenceSelection();
    else
        RestaureApparence();
}

void TBuilderPanel::AffecteCouleurs(std::int32_t fond, std::int32_t texte)
{
    // A background of -1 means no colour of its own: the palette and CouleurFond are left as they
    // are.
    if (fond != -1) {
        CouleurFond = fond;
        QPalette p = palette();
        p.setColor(QPalette::Window, Couleur(fond));
        setPalette(p);
    }
    CouleurTexte = texte;
    QPalette p = Libelle->palette();
    p.setColor(QPalette::WindowText, Couleur(texte));
    Libelle->setPalette(p);
}

// Puts back the look described by Souligne, Italique and the two colour fields, undoing
// ApparenceSelection. The bar and its label have separate fonts and palettes, so both are set.
void TBuilderPanel::RestaureApparence()
{
    QFont f = font();
    f.setUnderline(Souligne);
    f.setItalic(Italique);
    setFont(f);
    QPalette p = palette();
    // With no colour of its own the bar takes the application's window colour, which also wipes
    // out the teal of a selection.
    if (CouleurFond != -1)
        p.setColor(QPalette::Window, Couleur(CouleurFond));
    else
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    p.setColor(QPalette::WindowText, Couleur(CouleurTexte));
    setPalette(p);
    QFont fl = Libelle->font();
    fl.setUnderline(Souligne);
    fl.setItalic(Italique);
    Libelle->setFont(fl);
    QPalette pl = Libelle->palette();
    pl.setColor(QPalette::WindowText, Couleur(CouleurTexte));
    Libelle->setPalette(pl);
}

// Changes only the widgets and not the colour and style fields, so that RestaureApparence can find
// the normal look again.
void TBuilderPanel::ApparenceSelection()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 128, 128));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QFont fl = Libelle->font();
    fl.setUnderline(true);
    Libelle->setFont(fl);
    QPalette pl = Libelle->palette();
    pl.setColor(QPalette::WindowText, Qt::black);
    Libelle->setPalette(pl);
}

void TBuilderPanel::Selectionne(Qt::MouseButton bouton)
{
    // A press on the bar already selected does nothing, so it cannot end a pending move either.
    if (!Visionneur || Visionneur->Selection == this)
        return;
    GardeHandler garde;
    if (TBuilderPanel* precedent = Visionneur->Selection) {
        // With another bar selected, a left press may be the drop of a screen that was being
        // moved. If the move is completed here, the selection stays as it was and the press has no
        // other effect; other buttons just change the selection.
        if (bouton == Qt::LeftButton && TermineDeplacementTraitement(*Visionneur, Noeud))
            return;
        precedent->RestaureApparence();
    }
    Visionneur->Selection = this;
    ApparenceSelection();
}

void TBuilderPanel::mousePressEvent(QMouseEvent* e)
{
    Selectionne(e->button());
    e->accept();
}

void TBuilderPanel::mouseMoveEvent(QMouseEvent* e)
{
    Qt::CursorShape forme = Qt::PointingHandCursor;
    // Moves arrive without a button held because the constructor turns mouse tracking on. While a
    // screen waits to be moved, the cursor tells whether this bar can take it.
    if (Visionneur && Visionneur->Selection && Visionneur->TraitementADeplacer)
        forme = ongletPrincipal_ ? Qt::DragMoveCursor : Qt::ForbiddenCursor;
    setCursor(forme);
    QFrame::mouseMoveEvent(e);
}

void TBuilderPanel::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    if (!MenuActions->isEmpty())
        MenuActions->popup(e->globalPos());
}

bool TBuilderPanel::EditeProprietesClasseur()
{
    // The `::` is needed: the bare name would find this member, which takes no argument, and hide
    // the free function.
    return ::EditeProprietesClasseur(Noeud);
}

bool TBuilderPanel::EditeProprietesOnglet()
{
    return ::EditeProprietesOnglet(Noeud);
}

bool TBuilderPanel::EditeProprietesConteneurFlottant()
{
    return ::EditeProprietesConteneurFlottant(Noeud);
}

bool TBuilderPanel::EditeProprietesFormulaire()
{
    return ::EditeProprietesFormulaire(Noeud);
}

// Runs the command with the given tag, which comes from the bar's menu or from an icon whose name
// carries a number. Actions that take the view are left to do their own follow-up, while the
// dialogs handled here mark the document or ask for the redraw themselves.
void TBuilderPanel::ExecuteAction(int tag)
{
    if (!Visionneur)
        return;
    // Modal dialogs below run an event loop in which a posted rebuild could arrive. The guard
    // makes it wait, so that the bar serving as dialog parent is not deleted underneath.
    GardeHandler garde;
    // The node and view are kept aside: nothing below touches the bar after its action.
    TVisionneurStructQRB& vue = *Visionneur;
    TGeneriqueQRB* noeud = Noeud;
    TStructureQRB* doc = vue.Document;
    // For the property editors, which report by true that the node was changed; a cancel causes no
    // redraw.
    auto redessineSi = [](bool oui) {
        if (oui)
            Redessine();
    };
    switch (tag) {
    case 200: Supprime(vue, noeud); break;
    case 350: AjouteTraitement(vue, this, noeud, nullptr); break;
    case 950: AjouteTraitement(vue, this, nullptr, Bloc(noeud)); break;
    case 400:
        if (AjouteClasseurOnglets(noeud, doc)) {
            MarqueModifie();
            Redessine();
        }
        break;
    case 500:
    case 1300: case 1301: case 1302: case 1303: case 1304: case 1305: {
        // The tag itself is passed on and tells the dialog which order is wanted. EstValide is
        // asked first, so a dialog that cannot serve this block is not opened.
        TFenOrdreBlocsQRB dlg(this, static_cast<std::uint16_t>(tag), Bloc(noeud), doc);
        if (dlg.EstValide() && dlg.exec() == plat::TDialogueBase::ResultatOk) {
            MarqueModifie();
            Redessine();
        }
        break;
    }
    case 700: redessineSi(EditeProprietesTraitement(noeud, doc)); break;
    case 800: AjouteOnglet(vue, noeud); break;
    case 900: redessineSi(::EditeProprietesOnglet(noeud)); break;
    case 910: redessineSi(::EditeProprietesFormulaire(noeud)); break;
    case 920: redessineSi(::EditeProprietesConteneurFlottant(noeud)); break;
    case 970: AjouteClasseurOngletsTraitement(vue, noeud); break;
    case 980: AjouteOngletFormulaire(vue, noeud); break;
    case 990: AjouteFormulairePrincipal(vue, noeud); break;
    case 1000: redessineSi(::EditeProprietesClasseur(noeud)); break;
    case 1010: AjouteContexte(vue, noeud, "1"); break;
    case 1011: AjouteContexte(vue, noeud, "2"); break;
    case 1012: AjouteContexte(vue, noeud, "3"); break;
    case 1400: ExtraitTraitementOnglet(vue, noeud); break;
    case 1401: ExtraitFormulaireOnglet(vue, noeud); break;
    case 1402: PrepareDeplacementTraitement(vue, noeud); break;
    case 1403: DeplaceFormulaireOnglet(vue, noeud); break;
    default:
        // The twelve tags from 1200 to 1211 share one action that receives the tag. Other unknown
        // tags do nothing.
        if (tag >= 1200 && tag <= 1211)
            AjouteBlocEdition(vue, noeud, tag);
        break;
    }
}

// Runs the action of a pressed icon. The button matters only for the properties icon, which
// selects the bar first; the others leave the selection alone.
void TBuilderPanel::ActiveIcone(const TIconePanneau& icone, Qt::MouseButton bouton)
{
    GardeHandler garde;
    TGeneriqueQRB* noeud = Noeud;
    TtplBlocQRB* bloc = Bloc(noeud);
    switch (icone.Action) {
    case ActionIcone::ProprietesFormulaire:
        if (TFenetreIntegree* w = FenetrePremierFormulaire(noeud))
            ActiveProprietes(*w);
        break;
    case ActionIcone::Proprietes: {
        Selectionne(bouton);
        bool ok = false;
        // The numbers are the node kinds set by DecritPanneau: 1 screen, 2 tab, 3 tab binder, 4
        // floating container. For other kinds `ok` stays false and nothing is redrawn.
        switch (TypeNoeud) {
        case 1: ok = EditeProprietesTraitement(noeud, Visionneur ? Visionneur->Document : nullptr); break;
        case 2: ok = ::EditeProprietesOnglet(noeud); break;
        case 3: ok = ::EditeProprietesClasseur(noeud); break;
        case 4: ok = ::EditeProprietesConteneurFlottant(noeud); break;
        default: break;
        }
        if (ok)
            Redessine();
        break;
    }
    case ActionIcone::ListeZonesSysteme:
        if (bloc) {
            TFenListeZonesSysteme dlg(this, *bloc);
            dlg.exec();
        }
        break;
    case ActionIcone::ProprietesQRBexterne:
        if (bloc) {
            // The dialog works with a local string, and the block receives it only after OK, so a
            // cancel leaves the document unchanged.
            std::string nom = bloc->DonneNomFichierExterne();
            TFenFichierQRBexterne dlg(this, nom);
            if (dlg.exec() == plat::TDialogueBase::ResultatOk) {
                bloc->EcritNomFichierExterne(nom);
                MarqueModifie();
                Redessine();
            }
        }
        break;
    case ActionIcone::Suppression:
        if (Visionneur)
            Supprime(*Visionneur, noeud);
        break;
    case ActionIcone::Mobile:
        if (bloc) {
            TFenPresentationMobile dlg(this, bloc);
            // Marks the document modified without asking for a redraw.
            if (dlg.exec() == plat::TDialogueBase::ResultatOk)
                MarqueModifie();
        }
        break;
    case ActionIcone::Divers:
        // The name is one character followed by a menu tag: when the rest reads 350, this runs
        // ExecuteAction(350). A name of one character or a rest that is no number does nothing.
        // The nested call raises the handler count to 2 for its duration.
        if (icone.Nom.size() > 1)
            if (const auto tag = plat::LitEntier(std::string_view(icone.Nom).substr(1)))
                ExecuteAction(static_cast<int>(*tag));
        break;
    case ActionIcone::ListeFormulesStyles:
        if (bloc)
            plat::Service<TServicesFenPrinc>().OuvreListeFormulesStyles(this, bloc);
        break;
    case ActionIcone::ProprietesListeSimple:
        if (bloc && plat::Service<TServiceInspecteur>().ColonnesListeSimplifiee(bloc)) {
            MarqueModifie();
            Redessine();
        }
        break;
    case ActionIcone::ListeToutesAides:
    case ActionIcone::ListeToutesCombos:
        if (bloc) {
            // The lists mark the document modified themselves.
            TParamValeurInspecteur ligne;
            ligne.BlocQRB = bloc;
            std::string valeur;
            AppelleEditeurInspecteur(icone.Action == ActionIcone::ListeToutesAides ? NomsEditeurs::TFenListeToutesAides
                                                                                 : NomsEditeurs::TFenListeToutesCombos,
                                     ligne, {}, valeur, {}, this);
        }
        break;
    }
}

TStructureObjDessinesQt::TStructureObjDessinesQt(QWidget* controle, bool proprietaire, TFenetreIntegree* fenetre)
    : Controle(controle), Fenetre(fenetre)
{
    Proprietaire = proprietaire;
}

// Header bars and column strips go with their entry; design windows are entered as not owned and
// stay.
TStructureObjDessinesQt::~TStructureObjDessinesQt()
{
    if (Proprietaire)
        delete Controle.data();
}

// Works in two ways. With `elements` it lays out that list alone from `*y` (0 when null), adds to
// the existing entries and returns the new position. With null it rebuilds the whole view from the
// document, and the other arguments are ignored.
void Construit(TVisionneurStructQRB& vue, int n, const TListeElementsQRB* elements, int* y, int niveau)
{
    if (elements) {
        int position = y ? *y : 0;
        Dispose(vue, *elements, position, niveau);
        if (y)
            *y = position;
        return;
    }
    (void)n;
    if (HandlersEnCours > 0 || ReconstructionEnCours) {
        // The bars must outlive the handler running now: rebuild once it has returned.
        ReconstructionDifferee = true;
        return;
    }
    ReconstructionEnCours = true;
    // Cleared at the start, so that finding it set at the end means a new request came in during
    // this rebuild.
    ReconstructionDifferee = false;
    QScrollArea* c = plat::Service<TServicesFenPrinc>().DonneContainer();
    // The scroll position is saved and the page brought to the top for the layout, then put back
    // once the page has its new size.
    const int v = c ? c->verticalScrollBar()->value() : 0;
    const int h = c ? c->horizontalScrollBar()->value() : 0;
    if (c)
        c->verticalScrollBar()->setValue(0);
    // The selected bar is about to be deleted with the entries, so the selection does not survive
    // a full rebuild.
    vue.Selection = nullptr;
    vue.ObjetsDessines.clear();
    int position = 0;
    if (vue.Document)
        Dispose(vue, vue.Document->Elements, position, 0);
    if (QWidget* page = c ? PageStructure() : nullptr) {
        // The page must reach the right edge of its widest child but never be narrower than the
        // viewport. QRect's right() is left + width - 1, hence the + 1: a bar at 30 that is 800
        // wide needs 830.
        int droite = c->viewport()->width();
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            droite = std::max(droite, w->geometry().right() + 1);
        page->resize(droite, std::max(position, c->viewport()->height()));
    }
    if (c) {
        // Has to follow the resize: the scroll range depends on the page size, and a value beyond
        // the range is cut to its end.
        c->verticalScrollBar()->setValue(v);
        c->horizontalScrollBar()->setValue(h);
    }
    ReconstructionEnCours = false;
    // Posted, not called directly, so repeated requests cannot nest. If a handler is running, the
    // last GardeHandler does this instead.
    if (ReconstructionDifferee && HandlersEnCours == 0) {
        ReconstructionDifferee = false;
        Redessine();
    }
}

// Does nothing: the bars and windows are widgets and paint themselves.
void DessineStructure(TVisionneurStructQRB&, int, int, int, int) {}

// Gives the wheel widget the focus, then makes `fenetre` the active window of the view. A null
// window only moves the focus.
void ActiveFenetre(TVisionneurStructQRB& vue, TFenetreIntegree* fenetre)
{
    const TServicesFenPrinc& s = plat::Service<TServicesFenPrinc>();
    QWidget* molette = s.DonnePourMouseWheel();
    QScrollArea* c = s.DonneContainer();
    if (molette && QApplication::focusWidget() != molette) {
        // The vertical position is put back in case the change of focus scrolls the page.
        const int v = c ? c->verticalScrollBar()->value() : 0;
        molette->setFocus();
        if (c)
            c->verticalScrollBar()->setValue(v);
    }
    if (!fenetre || fenetre->Active)
        return;
    // One pass turns the wanted window on and the others off, which leaves at most one active
    // among the entries. Bars and strips have no window and are skipped. A window that is not in
    // the list is not activated, but the former one is still turned off.
    for (const auto& e : vue.ObjetsDessines) {
        auto* entree = dynamic_cast<TStructureObjDessinesQt*>(e.get());
        TFenetreIntegree* w = entree ? entree->Fenetre : nullptr;
        if (!w)
            continue;
        if (w == fenetre) {
            w->Active = true;
        } else if (w->Active) {
            // The selection is cleared while the window still counts as active, before the flag
            // goes down.
            w->EffaceSelection(true, 0);
            w->Active = false;
        }
        w->Repeint();
    }
}

// Searches the entries for the window whose Active flag is set by ActiveFenetre; null when none is
// active or the view is empty.
TFenetreIntegree* DonneFenetreActive(const TVisionneurStructQRB& vue)
{
    for (const auto& e : vue.ObjetsDessines) {
        const auto* entree = dynamic_cast<const TStructureObjDessinesQt*>(e.get());
        if (entree && entree->Fenetre && entree->Fenetre->Active)
            return entree->Fenetre;
    }
    return nullptr;
}

QWidget* PageStructure()
{
    QScrollArea* c = plat::Service<TServicesFenPrinc>().DonneContainer();
    if (!c)
        return nullptr;
    // The page is made at first use and belongs to the scroll box, so later calls return the same
    // widget. It starts at the viewport's size, and Construit enlarges it to fit the content.
    if (!c->widget()) {
        c->setWidget(new QWidget);
        c->widget()->resize(c->viewport()->size());
    }
    return c->widget();
}
