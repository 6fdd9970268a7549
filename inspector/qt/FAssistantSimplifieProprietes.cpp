/*
 * Edits one column on two tab pages, one for its heading and one for its body. Each page prepares
 * a working zone for both kinds it offers, and the kind list's index decides which of them its
 * object inspector shows. A change of kind rebuilds the page's rows and grid from the zone now
 * chosen. On OK both grids are validated first. Only then are the rows written into the chosen
 * zones and those zones handed to the column, so a refusal or a cancel leaves the column as it
 * was.
 */
#include "inspector/qt/FAssistantSimplifieProprietes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "inspector/ColonnesListeSimplifiee.h"
#include "inspector/qt/InspecteurObjets.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/ZoneTypeHTMLLibelle.h"

TFenAssistantSimplifieProprietes* FenAssistantSimplifieProprietes = nullptr;

using namespace plat::litteraux;

// One page: its kind list, the working zone of each kind offered, its panel, rows and grid.
struct TFenAssistantSimplifieProprietes::TPage {
    // True on the heading page. It selects the heading variant of the rows, the public grid
    // pointer that is set and the side of the column that gets replaced.
    bool Entete = false;
    QComboBox* Genre = nullptr;
    QWidget* Panneau = nullptr;
    // Runs parallel to Zones and to the entries of Genre: index k means the same kind in all
    // three, so they must be filled in the same order.
    std::uint16_t Types[2] = {};
    std::unique_ptr<TTableauZoneType> Zones[2];
    // The grid is given the address of this list, so the rows must outlive the grid and may be
    // cleared only once it is deleted.
    TListeLignesInspecteur Lignes;
    TInspecteurObjets* Grille = nullptr;
};

namespace {

std::string Libelle(std::uint16_t type)
{
    std::string t;
    DonneLibelleTypeZone(type, t);
    return t;
}

// The working zone of a kind: a copy of the column's zone when it is of that kind, else a new one.
std::unique_ptr<TTableauZoneType> ZoneDeTravail(const TTableauZoneType* zone, std::uint16_t type,
                                                TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    // Working on a copy keeps the column's own zone unchanged until OK. A null zone, or one of
    // another kind, falls through to a fresh zone.
    if (zone && zone->CodeType == type)
        return CopieZoneColonne(*zone);
    return NouvelleZoneColonne(type, surface, bloc);
}

} // namespace

TFenAssistantSimplifieProprietes::TFenAssistantSimplifieProprietes(QWidget* proprietaire, TtplBlocQRB* bloc,
                                                                   TStructFenetreIntegree* corps,
                                                                   TStructFenetreIntegree* entete,
                                                                   TStructUneColonneAssistant* colonne)
    : TDialogueBase(proprietaire), colonne_(colonne), entete_(std::make_unique<TPage>()),
      corps_(std::make_unique<TPage>())
{
    setObjectName("TFenAssistantSimplifieProprietes");
    setWindowTitle(plat::VersQString("Propriétés colonne"_ansi));
    resize(640, 560);
    auto* v = new QVBoxLayout(this);
    pgcPages = new QTabWidget(this);
    pgcPages->setObjectName("pgcPages");
    v->addWidget(pgcPages, 1);
    auto page = [&](TPage& p, const char* nom, std::string_view titre) {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(new QLabel(plat::VersQString("Type d'objet  :"_ansi), w));
        p.Genre = new QComboBox(w);
        p.Genre->setObjectName(nom);
        ligne->addWidget(p.Genre, 1);
        l->addLayout(ligne);
        p.Panneau = new QWidget(w);
        p.Panneau->setLayout(new QVBoxLayout);
        p.Panneau->layout()->setContentsMargins(0, 0, 0, 0);
        l->addWidget(p.Panneau, 1);
        pgcPages->addTab(w, plat::VersQString(titre));
    };
    page(*entete_, "cboColonneTitre", "Entête"_ansi);
    page(*corps_, "cboColonneContenu", "Corps"_ansi);
    cboColonneTitre = entete_->Genre;
    cboColonneContenu = corps_->Genre;
    btnOk = new QPushButton("Ok", this);
    btnAnnuler = new QPushButton("Annuler", this);
    btnOk->setObjectName("btnOk");
    btnAnnuler->setObjectName("btnAnnuler");
    v->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // The kinds, the working zones and the grids.
    entete_->Entete = true;
    entete_->Types[0] = ZONE_LIBELLE;
    entete_->Types[1] = ZONE_IMAGE;
    corps_->Types[0] = ZONE_CHAMP;
    corps_->Types[1] = ZONE_IMAGE;
    const TTableauZoneType* zones[] = {colonne->Entete, colonne->Corps};
    TStructFenetreIntegree* surfaces[] = {entete, corps};
    TPage* pages[] = {entete_.get(), corps_.get()};
    for (int i = 0; i < 2; ++i) {
        TPage& p = *pages[i];
        for (int k = 0; k < 2; ++k) {
            p.Genre->addItem(plat::VersQString(Libelle(p.Types[k])));
            p.Zones[k] = ZoneDeTravail(zones[i], p.Types[k], surfaces[i], bloc);
        }
        // The starting kind is found by its label. A heading that holds an image matches Types[1]
        // and gives index 1, while a missing zone starts on index 0. A zone of a kind that is not
        // offered gives -1, which means no choice: the page then gets no grid.
        p.Genre->setCurrentIndex(zones[i] ? p.Genre->findText(plat::VersQString(Libelle(zones[i]->CodeType)))
                                           : 0);
        // Connected after the list is filled and positioned, so that setup does not trigger a
        // rebuild; the first grids come from the explicit calls below. Capturing p by reference
        // works because the page lives on the heap, owned by the dialog.
        connect(p.Genre, &QComboBox::currentIndexChanged, this, [this, &p] { ConstruitGrille(p); });
    }
    corpsLibelle_ = ZoneDeTravail(colonne->Corps, ZONE_LIBELLE, corps, bloc);
    ConstruitGrille(*entete_);
    ConstruitGrille(*corps_);
    // The dialog opens on the body page, the second tab.
    pgcPages->setCurrentIndex(1);
}

// The grids are children of the page panels, which Qt would destroy only after this class's
// members, and so after the rows the grids point to.
TFenAssistantSimplifieProprietes::~TFenAssistantSimplifieProprietes()
{
    // The grids read the rows: they go first.
    for (TPage* p : {entete_.get(), corps_.get()})
        delete p->Grille;
}

TTableauZoneType* TFenAssistantSimplifieProprietes::ZoneChoisie(const TPage& p) const
{
    const int i = p.Genre->currentIndex();
    // The list index is also the index into Zones. The result is null as well once ValideOk has
    // moved that zone out.
    return i < 0 ? nullptr : p.Zones[i].get();
}

// Rebuilds the page for the chosen kind. Without a choice it returns early and whatever grid was
// there stays in place.
void TFenAssistantSimplifieProprietes::ConstruitGrille(TPage& p)
{
    TTableauZoneType* z = ZoneChoisie(p);
    if (!z)
        return;
    // The old grid goes before the rows are cleared, because it still points to them.
    delete p.Grille;
    p.Grille = nullptr;
    p.Lignes.clear();
    // CodeType tells which concrete class the zone is, and the casts depend on it. A kind added to
    // Types needs a case both here and in ValideOk.
    switch (z->CodeType) {
    case ZONE_LIBELLE:
        static_cast<TZoneTypeHTMLLibelle*>(z)->AjouteLignesInspecteur(p.Lignes, p.Entete);
        break;
    case ZONE_IMAGE:
        static_cast<TZoneTypeHTMLImage*>(z)->AjouteLignesInspecteur(p.Lignes, p.Entete);
        break;
    case ZONE_CHAMP:
        static_cast<TZoneTypeHTMLChamp*>(z)->AjouteLignesInspecteur(p.Lignes);
        break;
    default:
        break;
    }
    p.Grille = new TInspecteurObjets(p.Panneau);
    p.Grille->Incorpore(p.Panneau);
    p.Panneau->layout()->addWidget(p.Grille);
    p.Grille->Remplit(&p.Lignes);
    p.Grille->setVisible(true);
    (p.Entete ? GrilleEntete : GrilleCorps) = p.Grille;
}

bool TFenAssistantSimplifieProprietes::ValideOk()
{
    TTableauZoneType* titre = ZoneChoisie(*entete_);
    TTableauZoneType* contenu = ZoneChoisie(*corps_);
    // With no kind chosen on either one of the pages, OK is accepted and neither zone of the
    // column is replaced.
    if (!titre || !contenu)
        return true;
    // Each page is brought to the front before its grid is validated, so that a refusal leaves the
    // user on the page concerned. Both checks come before the loop, so the column is never half
    // updated.
    pgcPages->setCurrentIndex(0);
    if (!entete_->Grille->Valide())
        return false;
    pgcPages->setCurrentIndex(1);
    if (!corps_->Grille->Valide())
        return false;
    for (TPage* p : {entete_.get(), corps_.get()}) {
        TTableauZoneType* z = ZoneChoisie(*p);
        switch (z->CodeType) {
        case ZONE_LIBELLE:
            // A label's size is reset to zero before its rows are applied, so the dimensions of
            // the copied zone are not carried over.
            z->Largeur = z->Hauteur = 0;
            static_cast<TZoneTypeHTMLLibelle*>(z)->AppliqueLignesInspecteur(p->Lignes);
            break;
        case ZONE_IMAGE:
            static_cast<TZoneTypeHTMLImage*>(z)->AppliqueLignesInspecteur(p->Lignes);
            break;
        case ZONE_CHAMP:
            static_cast<TZoneTypeHTMLChamp*>(z)->AppliqueLignesInspecteur(p->Lignes);
            break;
        default:
            break;
        }
        // Ownership passes to the column and the slot in Zones becomes null, so the chosen zone
        // must not be used through this page afterwards.
        colonne_->Remplace(p->Entete, std::move(p->Zones[p->Genre->currentIndex()]));
    }
    return true;
}
