/*
 * Edits the task that shows the points of a list on a map, in one of three modes: plain points, a
 * route, or statistics, each with its own panel. The constructor loads the formulas, builds the
 * controls, fills the zone lists, and only then lets Charge select stored values in them; this
 * order is required. The mode is the index of grpTraitementCarte: RafraichitPanneaux uses it to
 * show one panel, EcritParametres and EcritMode to choose the keys to write or remove. The
 * reference point of the points panel and the departure of the route panel share the same stored
 * keys.
 */
#include "tasks/qt/FenGooglemapsPointsSelonListe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/BlocsNommes.h"
#include "database/qt/ControlesBDD.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "steps/qt/OutilsEditeurs.h"
#include "tasks/ParametresLiens.h"
#include "tasks/Textes.h"
#include "tasks/TextesCartes.h"
#include "tasks/TypesLiens.h"
#include "tasks/ZonesCartes.h"
#include "tasks/qt/ControlesCartes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tc = textes::cartes;
namespace oe = outils_editeurs;
// These values are both the positions of the choices in grpTraitementCarte and the text stored in
// MAPTypeTraitementCarte. Reordering the labels in Construit, or renumbering here, would change
// the meaning of tasks already saved.
constexpr int ModePoints = 0;
constexpr int ModeItineraire = 1;
constexpr int ModeStatistique = 2;
// Largest number of points accepted for a route without a message: 23 passes silently, 24 triggers
// it in EcritParametres.
constexpr int MaximumItineraire = 23;

std::string Texte(const QLineEdit* e)
{
    return plat::DepuisQString(e->text());
}

} // namespace

TFenGooglemapsPointsSelonListe::TFenGooglemapsPointsSelonListe(QWidget* proprietaire, const std::string* cle,
                                                               std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tc::TitrePointsListe, MotTypeLien(code_lien::MapAfficherPoints))
{
    resize(720, 720);
    const TtplBlocQRB* bloc = BlocExistant();
    if (bloc) {
        // Loaded before Construit, which passes these strings to the memos as their starting text;
        // read later, they would leave the memos without the stored formulas.
        information_ = bloc->LitParametre("MAPFmlInformationsAffichees");
        bulleDepart_ = bloc->LitParametre("MAPFmlInformationsDepart");
        bulleArrivee_ = bloc->LitParametre("MAPFmlInformationsArrivee");
    }
    // Must exist before Construit, which connects to its grpFenetreAffichage group.
    affichage_ = std::make_unique<TAffichageCarte>(this, Corps(), bloc);
    Construit();
    const std::vector<std::string> zones = cartes::ZonesValeurs(StructureQRBCourante);
    // The zone lists are filled before Charge runs, since Charge selects the stored zones among
    // their items.
    for (QComboBox* c : {cboChampLatitudeReference, cboChampLongitudeReference, cboChampRayonCercle,
                         cboChampLatitudeDepart, cboChampLongitudeDepart, cboChampLatitudeArrivee,
                         cboChampLongitudeArrivee})
        RemplitListe(c, zones, true);
    // Charge hands these two names back instead of selecting them, because the list of treatments
    // and the list of columns are filled only afterwards.
    std::string liste, colonne;
    if (bloc)
        Charge(*bloc, liste, colonne);
    // Construit left the zoom at -1, so a negative index here means that no stored zoom was
    // selected, as for a new task. The eighth entry, index 7, then becomes the default.
    if (cboZoomCarte->currentIndex() < 0)
        cboZoomCarte->setCurrentIndex(7);
    std::vector<std::string> listes = cartes::ListesCarte(StructureQRBCourante);
    // The empty entry allows a task without a list, which VerifieParametres accepts when both a
    // departure and an arrival are ticked.
    listes.insert(listes.begin(), std::string());
    RemplitEtSelectionne(cboNomTraitement, listes, true, liste);
    // Has to follow the selection above: the columns offered are those of the list currently
    // chosen in cboNomTraitement.
    RemplitColonnes(colonne);
    affichage_->AppliqueVisibilite();
    RafraichitPanneaux();
    // From here on, clicks on the display group refresh its controls; the handler connected in
    // Construit does nothing while this flag is true.
    construction_ = false;
}

TFenGooglemapsPointsSelonListe::~TFenGooglemapsPointsSelonListe() = default;

// Creates the controls with their defaults and connects them, without reading the block. Values
// from the block come in afterwards through Charge, which leaves most defaults alone when a key is
// empty.
void TFenGooglemapsPointsSelonListe::Construit()
{
    auto* grille = new QFormLayout;
    // The display controls are already in the body, so this row is inserted at position 0 to stand
    // above them instead of being appended.
    Corps()->insertLayout(0, grille);
    cboNomTraitement = LigneListe(this, grille, tc::NomListe, "cboNomTraitement");
    auto* grilleBas = new QFormLayout;
    Corps()->addLayout(grilleBas);
    cboZoomCarte = ListeZoom(this, grilleBas, tc::FacteurZoom, "");
    // Index -1 marks a zoom not chosen yet; the constructor tests for it after loading.
    cboZoomCarte->setCurrentIndex(-1);
    edtNombrePointsTraites = oe::EditChiffres(this, "edtNombrePointsTraites");
    // Default for a new task, equal to MaximumItineraire; Charge replaces it only when a number is
    // stored.
    edtNombrePointsTraites->setText("23");
    grilleBas->addRow(new QLabel(plat::VersQString(tc::NombrePoints), this), edtNombrePointsTraites);
    btnInformationAffichee = BoutonTache(this, tc::BulleChaquePoint, "btnInformationAffichee");
    memInformationsAffichees = LigneBoutonMemo(this, Corps(), btnInformationAffichee, "memInformationsAffichees", information_);
    connect(btnInformationAffichee, &QPushButton::clicked, this,
            &TFenGooglemapsPointsSelonListe::btnInformationAfficheeClick);
    cacInfosAfficheesAuChargementCarte = oe::Case(this, "cacInfosAfficheesAuChargementCarte", tc::BullesAuChargement);
    Corps()->addWidget(cacInfosAfficheesAuChargementCarte);
    grpTraitementCarte = GroupeRadio(this, Corps(), tc::TypeTraitementCarte,
                                     {tc::ModePoints, tc::ModeItineraire, tc::ModeStatistique}, 3, "grpTraitementCarte");
    grpTypeCarte = GroupeRadio(this, Corps(), tc::TypeCarte,
                               {tc::PlanSeul, tc::PlanSatellite, tc::SatelliteSeul, tc::PlanRelief}, 2, "grpTypeCarte");
    // Hides the frame around the map type, yet the group still works: Charge sets it from the
    // block and EcritParametres writes its index back, so a stored type survives an edit.
    grpTypeCarte->parentWidget()->hide();
    cacStreetviewOk = oe::Case(this, "cacStreetviewOk", tc::StreetViewActif);
    Corps()->addWidget(cacStreetviewOk);

    // The three panels must be built before the connections below, which use check boxes created
    // inside them.
    ConstruitPanneauPoints();
    ConstruitPanneauItineraire();
    ConstruitPanneauStatistique();

    const auto rafraichit = [this] { RafraichitPanneaux(); };
    connect(grpTraitementCarte, &TGroupeRadio::ClicUtilisateur, this, rafraichit);
    connect(grpTypeCarte, &TGroupeRadio::ClicUtilisateur, this, rafraichit);
    // QCheckBox::clicked is emitted for user clicks and not for setChecked, so loading the boxes
    // in Charge does not refresh the panels; the constructor does it once at the end.
    for (QCheckBox* c : {cacPointReference, cacPointDepart, cacPointArrivee, cacStreetviewOk, cacCerclePointReference})
        connect(c, &QCheckBox::clicked, this, rafraichit);
    connect(affichage_->grpFenetreAffichage, &TGroupeRadio::ClicUtilisateur, this, [this] {
        if (!construction_)
            affichage_->AppliqueVisibilite();
    });
    ActiveApresDelai({btnInformationAffichee});
}

void TFenGooglemapsPointsSelonListe::ConstruitPanneauPoints()
{
    PanelPoints = new QWidget(this);
    PanelPoints->setObjectName("PanelPoints");
    auto* points = new QVBoxLayout(PanelPoints);
    // AjoutePoint returns the check box and the two lists it created as one structure; they are
    // copied to members because loading, refreshing and saving all need them later.
    const TPointCarte reference = AjoutePoint(PanelPoints, points, tc::PointReference, "cacPointReference",
                                              "cboChampLatitudeReference", "cboChampLongitudeReference");
    cacPointReference = reference.Coche;
    cboChampLatitudeReference = reference.Latitude;
    cboChampLongitudeReference = reference.Longitude;
    cacCerclePointReference = oe::Case(PanelPoints, "cacCerclePointReference", tc::CerclePointReference);
    points->addWidget(cacCerclePointReference);
    auto* grilleRayon = new QFormLayout;
    points->addLayout(grilleRayon);
    cboChampRayonCercle = LigneListe(PanelPoints, grilleRayon, tc::ZoneRayon, "cboChampRayonCercle");
    // The label made by the form layout is kept so that it can be hidden along with the radius
    // list.
    lblChampRayonCercle = qobject_cast<QLabel*>(grilleRayon->labelForField(cboChampRayonCercle));
    lblChampRayonCercle->setObjectName("lblChampRayonCercle");
    Corps()->addWidget(PanelPoints);
}

void TFenGooglemapsPointsSelonListe::ConstruitPanneauItineraire()
{
    PanelItineraire = new QWidget(this);
    PanelItineraire->setObjectName("PanelItineraire");
    auto* itineraire = new QVBoxLayout(PanelItineraire);
    // A bubble formula of the panel over the page's value zones.
    const auto bulle = [this, itineraire](const char* nomBouton, const char* nomMemo, std::string* formule) {
        QPushButton* bouton = BoutonTache(PanelItineraire, tc::BulleInformations, nomBouton);
        QPlainTextEdit* memo = LigneBoutonMemo(PanelItineraire, itineraire, bouton, nomMemo, *formule);
        // This inner lambda outlives the function, so it captures the memo and formula pointers by
        // value. The formula must therefore be a member, as bulleDepart_ and bulleArrivee_ are.
        // The memo is updated only when EditeFormule returns true.
        connect(bouton, &QPushButton::clicked, this, [this, memo, formule] {
            if (EditeFormule(*formule, true))
                memo->setPlainText(plat::VersQString(*formule));
        });
    };
    const TPointCarte depart = AjoutePoint(PanelItineraire, itineraire, tc::PointDepart, "cacPointDepart",
                                           "cboChampLatitudeDepart", "cboChampLongitudeDepart");
    cacPointDepart = depart.Coche;
    cboChampLatitudeDepart = depart.Latitude;
    cboChampLongitudeDepart = depart.Longitude;
    bulle("btnBulleInfoDepart", "memBulleInfoDepart", &bulleDepart_);
    const TPointCarte arrivee = AjoutePoint(PanelItineraire, itineraire, tc::PointArrivee, "cacPointArrivee",
                                            "cboChampLatitudeArrivee", "cboChampLongitudeArrivee");
    cacPointArrivee = arrivee.Coche;
    cboChampLatitudeArrivee = arrivee.Latitude;
    cboChampLongitudeArrivee = arrivee.Longitude;
    bulle("btnBulleInfoArrivee", "memBulleInfoArrivee", &bulleArrivee_);
    auto* cadreCalcul = new QVBoxLayout;
    itineraire->addLayout(cadreCalcul);
    // The order of the labels counts: index 1 is the optimised route, and both Charge and
    // EcritMode rely on it for MAPItineraireOptimise.
    grpCalculItineraire = GroupeRadio(PanelItineraire, cadreCalcul, tc::CalculItineraire,
                                      {tc::ItineraireOrdre, tc::ItineraireOptimise}, 1, "grpCalculItineraire");
    Corps()->addWidget(PanelItineraire);
}

void TFenGooglemapsPointsSelonListe::ConstruitPanneauStatistique()
{
    PanelStatistique = new QWidget(this);
    PanelStatistique->setObjectName("PanelStatistique");
    auto* statistique = new QFormLayout(PanelStatistique);
    cboColonneNumerique = LigneListe(PanelStatistique, statistique, tc::ColonneNumerique, "cboColonneNumerique");
    edtDiametreValeurMinimale = oe::EditChiffres(PanelStatistique, "edtDiametreValeurMinimale");
    edtDiametreValeurMaximale = oe::EditChiffres(PanelStatistique, "edtDiametreValeurMaximale");
    for (QLineEdit* e : {edtDiametreValeurMinimale, edtDiametreValeurMaximale})
        e->setAlignment(Qt::AlignRight);
    statistique->addRow(new QLabel(plat::VersQString(tc::RayonMinimal), PanelStatistique), edtDiametreValeurMinimale);
    statistique->addRow(new QLabel(plat::VersQString(tc::RayonMaximal), PanelStatistique), edtDiametreValeurMaximale);
    statistique->addRow(new QLabel(plat::VersQString(tc::NoteStatistique), PanelStatistique));
    Corps()->addWidget(PanelStatistique);
}

// Copies the block into controls that already exist and are filled, except for the list and column
// names, returned through the two references. Flags count as set only when the stored text is
// exactly "1", so an absent key clears the box.
void TFenGooglemapsPointsSelonListe::Charge(const TtplBlocQRB& bloc, std::string& liste, std::string& colonne)
{
    const auto lit = [&bloc](std::string_view cle) { return bloc.LitParametre(cle); };
    liste = lit("MAPNomCleListe");
    // An empty key leaves the group on its initial choice instead of passing an empty text to
    // IndiceStocke.
    if (const std::string mode = lit("MAPTypeTraitementCarte"); !mode.empty())
        grpTraitementCarte->FixeItemIndex(cartes::IndiceStocke(mode, grpTraitementCarte->Nombre()));
    if (const std::string type = lit("MAPTypeRepresentationCarte"); !type.empty())
        grpTypeCarte->FixeItemIndex(cartes::IndiceStocke(type, grpTypeCarte->Nombre()));
    cacInfosAfficheesAuChargementCarte->setChecked(lit("MAPInfosAfficheesAuChargementCarte") == "1");
    // Skips empty values so that the current selection stays; for the zoom, this is what leaves -1
    // for the constructor to detect.
    const auto selectionne = [](QComboBox* c, const std::string& v) {
        if (!v.empty())
            SelectionneTexte(c, v);
    };
    selectionne(cboZoomCarte, lit("MAPFacteurZoom"));
    // One stored flag feeds two boxes, the reference point and the departure, as do the latitude
    // and longitude below. Whichever panel is shown then starts from the same point, and EcritMode
    // reads back only the one belonging to the mode.
    const bool reference = lit("MAPAffichagePointReferenceOk") == "1";
    cacPointDepart->setChecked(reference);
    cacPointReference->setChecked(reference);
    for (QComboBox* c : {cboChampLatitudeReference, cboChampLatitudeDepart})
        selectionne(c, lit("MAPChampLatitudeReference"));
    for (QComboBox* c : {cboChampLongitudeReference, cboChampLongitudeDepart})
        selectionne(c, lit("MAPChampLongitudeReference"));
    cacPointArrivee->setChecked(lit("MAPAffichagePointArriveeOk") == "1");
    selectionne(cboChampLatitudeArrivee, lit("MAPChampLatitudeArrivee"));
    selectionne(cboChampLongitudeArrivee, lit("MAPChampLongitudeArrivee"));
    cacCerclePointReference->setChecked(lit("MAPCerclePointReferenceOk") == "1");
    selectionne(cboChampRayonCercle, lit("MAPChampRayonCercle"));
    if (const std::string n = lit("MAPNbPointsMaxiTraites"); !n.empty())
        edtNombrePointsTraites->setText(plat::VersQString(n));
    // The three statistics values go through the same structure and key table that EcritParametres
    // uses to write them, so both sides stay in step.
    TParamCarteStatistique statistique;
    cles::LitBloc(bloc, statistique, TParamCarteStatistique::Cles());
    colonne = statistique.MAPColonneNumeriqueStatistique;
    if (const std::string& d = statistique.MAPDiametreValeurMinimale; !d.empty())
        edtDiametreValeurMinimale->setText(plat::VersQString(d));
    if (const std::string& d = statistique.MAPDiametreValeurMaximale; !d.empty())
        edtDiametreValeurMaximale->setText(plat::VersQString(d));
    grpCalculItineraire->FixeItemIndex(lit("MAPItineraireOptimise") == "1" ? 1 : 0);
    cacStreetviewOk->setChecked(lit("MAPInfosStreetView") == "1");
}

// Collects the numeric columns of the chosen list for two uses: the choices of the statistics
// panel, and the rows of colonnes_ offered to the bubble formula editor.
void TFenGooglemapsPointsSelonListe::RemplitColonnes(const std::string& colonne)
{
    const std::vector<std::string> ids =
        cartes::ColonnesNumeriques(StructureQRBCourante, plat::TexteChoisi(cboNomTraitement));
    // Rows are added without emptying colonnes_ first, so each call adds to what is there; the
    // constructor calls this once.
    for (const std::string& id : ids)
        colonnes_.AjouteLigne(id, std::string("OBJET_CHAMP_HTML"));
    RemplitEtSelectionne(cboColonneNumerique, ids, true, colonne);
}

// Shows the one panel whose constant equals the mode index and hides the other two.
void TFenGooglemapsPointsSelonListe::RafraichitPanneaux()
{
    const int mode = grpTraitementCarte->ItemIndex();
    PanelPoints->setVisible(mode == ModePoints);
    PanelItineraire->setVisible(mode == ModeItineraire);
    PanelStatistique->setVisible(mode == ModeStatistique);
    // The controls adjusted below all sit inside PanelPoints, so they need no update while that
    // panel is hidden.
    if (mode != ModePoints)
        return;
    cacCerclePointReference->setVisible(cacPointReference->isChecked());
    lblChampRayonCercle->setVisible(cacCerclePointReference->isChecked());
    cboChampRayonCercle->setVisible(cacCerclePointReference->isChecked());
}

// Uses the editor that takes a table of columns, as this bubble is built from the list's columns,
// whereas the departure and arrival bubbles use the page's zones.
void TFenGooglemapsPointsSelonListe::btnInformationAfficheeClick()
{
    oe::EditeFormule(this, information_, &colonnes_, nullptr, memInformationsAffichees);
}

// True only when both ends of the route are ticked. VerifieParametres then no longer requires a
// list, and EcritParametres passes an empty list name.
bool TFenGooglemapsPointsSelonListe::DepartEtArrivee() const
{
    return cacPointDepart->isChecked() && cacPointArrivee->isChecked();
}

// Shows one message at most: a missing list is reported before a missing container. Returning
// false signals a refusal and leaves the controls as they are.
bool TFenGooglemapsPointsSelonListe::VerifieParametres(const std::string&)
{
    std::string_view refus;
    if (!DepartEtArrivee() && plat::TexteChoisi(cboNomTraitement).empty())
        refus = tc::ListeObligatoire;
    else if (affichage_->ConteneurManquant())
        refus = tc::ConteneurObligatoire;
    if (refus.empty())
        return true;
    plat::Messages().Information(textes::taches::TitreApplication, refus);
    return false;
}

void TFenGooglemapsPointsSelonListe::EcritParametres(TtplBlocQRB& bloc)
{
    // Read once and used for the whole save, so the stored mode, the point limit and the keys
    // handled by EcritMode agree with each other.
    const int mode = grpTraitementCarte->ItemIndex();
    bloc.EcritParametre("MAPTypeTraitementCarte", std::to_string(mode));
    bloc.EcritParametre("MAPTypeRepresentationCarte", std::to_string(grpTypeCarte->ItemIndex()));
    blocs_nommes::EcritSiNonVide(bloc, "MAPNomCleListe", DepartEtArrivee() ? "" : plat::TexteChoisi(cboNomTraitement));
    bloc.EcritParametre("MAPFmlInformationsAffichees", information_);
    affichage_->Ecrit(bloc);
    blocs_nommes::EcritDrapeau(bloc, "MAPInfosAfficheesAuChargementCarte",
                               cacInfosAfficheesAuChargementCarte->isChecked());
    bloc.EcritParametre("MAPFacteurZoom", plat::TexteChoisi(cboZoomCarte));
    // Writes an explicit "0" when unticked; Charge compares with "1", so it reads "0" and an
    // absent key alike.
    bloc.EcritParametre("MAPInfosStreetView", cacStreetviewOk->isChecked() ? "1" : "0");
    const std::string nombre = Texte(edtNombrePointsTraites);
    // The message informs without stopping the save: with 30 points in route mode it is shown, and
    // "30" is still written below. Other modes have no such limit.
    if (mode == ModeItineraire && plat::LitEntierDefaut(nombre, 0) > MaximumItineraire)
        plat::Messages().Information(textes::taches::TitreApplication, tc::MaximumItineraire);
    bloc.EcritParametre("MAPNbPointsMaxiTraites", nombre);
    EcritMode(bloc, mode);
    // The three values fill the structure by position, so they must keep the order of its members:
    // column, minimum, maximum. Outside statistics mode the same keys are removed, so no old
    // column remains in the block.
    if (mode == ModeStatistique)
        cles::EcritBloc(bloc,
                        TParamCarteStatistique{plat::TexteChoisi(cboColonneNumerique), Texte(edtDiametreValeurMinimale),
                                               Texte(edtDiametreValeurMaximale)},
                        TParamCarteStatistique::Cles());
    else
        cles::SupprimeBloc(bloc, TParamCarteStatistique::Cles());
}

// Writes the keys that depend on the mode. Statistics mode removes the point, circle and route
// option keys and stops; the other two modes write the shared reference keys first, then their
// own.
void TFenGooglemapsPointsSelonListe::EcritMode(TtplBlocQRB& bloc, int mode)
{
    using blocs_nommes::EcritDrapeau;
    if (mode == ModeStatistique) {
        for (const char* cle : {"MAPAffichagePointReferenceOk", "MAPChampLatitudeReference", "MAPChampLongitudeReference",
                                "MAPCerclePointReferenceOk", "MAPChampRayonCercle", "MAPItineraireOptimise"})
            bloc.SupprimeParametre(cle);
        return;
    }
    const bool points = mode == ModePoints;
    // Points mode reads the reference controls and route mode the departure controls, both into
    // the same three keys. This mirrors Charge, which copies those keys into both panels.
    EcritDrapeau(bloc, "MAPAffichagePointReferenceOk", (points ? cacPointReference : cacPointDepart)->isChecked());
    bloc.EcritParametre("MAPChampLatitudeReference",
                        plat::TexteChoisi(points ? cboChampLatitudeReference : cboChampLatitudeDepart));
    bloc.EcritParametre("MAPChampLongitudeReference",
                        plat::TexteChoisi(points ? cboChampLongitudeReference : cboChampLongitudeDepart));
    if (points) {
        const std::string rayon = plat::TexteChoisi(cboChampRayonCercle);
        // A circle needs both the ticked box and a radius zone. With the box ticked but no zone
        // chosen, cercle is false, so the flag is written as off and the radius is passed as
        // empty.
        const bool cercle = cacCerclePointReference->isChecked() && !rayon.empty();
        EcritDrapeau(bloc, "MAPCerclePointReferenceOk", cercle);
        blocs_nommes::EcritSiNonVide(bloc, "MAPChampRayonCercle", cercle ? rayon : "");
        return;
    }
    // Reached in route mode only, since the two other modes have returned above. The bubble texts
    // come from the members that the panel's buttons edit, not from the memos.
    bloc.EcritParametre("MAPFmlInformationsDepart", bulleDepart_);
    EcritDrapeau(bloc, "MAPAffichagePointArriveeOk", cacPointArrivee->isChecked());
    bloc.EcritParametre("MAPChampLatitudeArrivee", plat::TexteChoisi(cboChampLatitudeArrivee));
    bloc.EcritParametre("MAPChampLongitudeArrivee", plat::TexteChoisi(cboChampLongitudeArrivee));
    bloc.EcritParametre("MAPFmlInformationsArrivee", bulleArrivee_);
    // Index 1 sets the flag and index 0 clears it, the reverse of the test made in Charge.
    EcritDrapeau(bloc, "MAPItineraireOptimise", grpCalculItineraire->ItemIndex() == 1);
}
