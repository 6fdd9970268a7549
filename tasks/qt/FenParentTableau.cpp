/*
 * Finds the two fields that link a multi-line table to the table of a single-line screen, and
 * composes the parenting text from them. The constructor only builds the controls; the first
 * display runs FormShow, which searches the database model and leaves its findings in
 * `monoLigne_`, `table_`, `champLien_` and `lienExiste_`. The click handler relies on these to
 * create a missing field and add the link zones. That work is done at the click, before OK, so
 * cancelling only spares the caller's text.
 */
#include "tasks/qt/FenParentTableau.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/qt/ControlesBDD.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/Textes.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/StructTplLien.h"
#include "tasks/Textes.h"
#include "tasks/TextesFichiersSaisie.h"
#include "tasks/ZonesCartes.h"
#include "tasks/qt/ControlesCartes.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/ZoneTypeHTMLSaisie.h"

namespace {
namespace tf = textes::fichiers_saisie;
// Index of the second label given to the radio group in the constructor; index 0 is the choice
// without parenting.
constexpr int Parente = 1;

// The part after the first ".", the whole name without one.
std::string PartieChamp(const std::string& nom)
{
    // "CLIENT.ID_CLIENT" gives "ID_CLIENT", and "A.B.C" gives "B.C" since only the first point
    // counts.
    const size_t point = nom.find('.');
    return point == std::string::npos ? nom : nom.substr(point + 1);
}

// The table of the first single-line screen of the document, when the model holds it.
TTableBDD* TableMonoLigne()
{
    if (!GestionnaireBDD)
        return nullptr;
    // The first screen of type 2 settles the answer: when its table is not found, later screens
    // are not tried.
    for (const cartes::TEcran& e : cartes::Ecrans(StructureQRBCourante))
        if (e.Type == 2)
            return GestionnaireBDD->ChercheTable(StructureQRBCourante->LitConfig(e.Bloc, "TableBDD"));
    return nullptr;
}

// Forms of a context of type 2 or 3 get no link zone.
bool ContexteExclu(const TFormulaireQRB& f)
{
    // A form without a context ancestor, or whose context has no tpl_config block, gets an empty
    // type and is therefore not excluded.
    const TtplBlocQRB* contexte = f.TrouveAncetrePrefixe("tpl_contexte");
    const TtplBlocQRB* config = contexte ? contexte->ChercheBloc("tpl_config", true) : nullptr;
    const std::string type = config ? config->LitParametre("TypeContexte") : std::string();
    return type == "2" || type == "3";
}

std::vector<const TChampBDD*> ChampsDe(const TTableBDD& table)
{
    // Null entries are left out. The pointers are borrowed: the table keeps ownership of its
    // fields.
    std::vector<const TChampBDD*> champs;
    for (const auto& c : table.Champs)
        if (c)
            champs.push_back(c.get());
    return champs;
}

bool PorteIdentifiant(const TStructFenetreIntegree& surface, const std::string& id)
{
    for (const TTableauZoneType* z : surface.DonneListeZones())
        if (z && z->Id == id)
            return true;
    return false;
}

} // namespace

TFenParentTableau::TFenParentTableau(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* texte,
                                     std::string tableMulti)
    : TDialogueBase(proprietaire), bloc_(bloc), texte_(texte), tableMulti_(std::move(tableMulti))
{
    setWindowTitle(plat::VersQString(tf::TitreParente));
    auto* page = new QVBoxLayout(this);
    grpTypeParente = GroupeRadio(this, page, "", {tf::Aucune, tf::Parente}, 2, "grpTypeParente");
    // The existing text only decides which choice is selected. The fields displayed come from the
    // model in FormShow, not from this text; a null `texte_` counts as no parenting.
    grpTypeParente->FixeItemIndex(texte_ && !texte_->empty() ? Parente : 0);
    auto* grille = new QFormLayout;
    page->addLayout(grille);
    edtChampParent = new QLineEdit(this);
    edtChampParent->setObjectName("edtChampParent");
    edtChampInitialise = new QLineEdit(this);
    edtChampInitialise->setObjectName("edtChampInitialise");
    for (QLineEdit* e : {edtChampParent, edtChampInitialise})
        e->setReadOnly(true);
    lblChampParent = new QLabel(plat::VersQString(tf::ChampParent), this);
    lblChampInitialise = new QLabel(plat::VersQString(tf::ChampInitialise), this);
    grille->addRow(lblChampParent, edtChampParent);
    grille->addRow(lblChampInitialise, edtChampInitialise);
    auto* note = new QLabel(plat::VersQString(tf::NoteParente), this);
    note->setWordWrap(true);
    page->addWidget(note);
    plat::AjouteBoutonsOkAnnuler(this, page);
    connect(grpTypeParente, &TGroupeRadio::ClicUtilisateur, this, &TFenParentTableau::grpTypeParenteClick);
}

// A dialog can be shown more than once; `chargement_`, cleared at the end of FormShow, makes the
// search run for the first display only.
void TFenParentTableau::showEvent(QShowEvent* evenement)
{
    TDialogueBase::showEvent(evenement);
    if (chargement_)
        FormShow();
}

void TFenParentTableau::FormShow()
{
    // With a primary key "CLIENT.ID_CLIENT", the link field sought is "PID_CLIENT". If the
    // multi-line table holds "LIGNE.PID_CLIENT", that name is displayed and `lienExiste_` becomes
    // true; otherwise the edit stays empty until the field is created.
    if (const TTableBDD* mono = TableMonoLigne()) {
        monoLigne_ = true;
        edtChampParent->setText(plat::VersQString(plat::MajusculesAnsi(mono->ClePrimaire)));
        champLien_ = "P" + PartieChamp(mono->ClePrimaire);
        // GestionnaireBDD is not null here, as TableMonoLigne finds no table without it. `table_`
        // may still be null, in which case the loop below runs over an empty list.
        table_ = GestionnaireBDD->ChercheTable(tableMulti_);
        for (const TChampBDD* c : table_ ? ChampsDe(*table_) : std::vector<const TChampBDD*>{})
            if (PartieChamp(c->Nom) == champLien_) {
                edtChampInitialise->setText(plat::VersQString(plat::MajusculesAnsi(c->Nom)));
                lienExiste_ = true;
                break;
            }
    }
    AppliqueVisibilite();
    chargement_ = false;
}

void TFenParentTableau::AppliqueVisibilite()
{
    const bool visibles = grpTypeParente->ItemIndex() == Parente;
    for (QWidget* w : std::initializer_list<QWidget*>{lblChampParent, lblChampInitialise, edtChampParent,
                                                      edtChampInitialise})
        w->setVisible(visibles);
}

void TFenParentTableau::grpTypeParenteClick()
{
    // Until FormShow has run, the members tested below do not yet describe the model, so a click
    // is ignored.
    if (chargement_)
        return;
    AppliqueVisibilite();
    if (grpTypeParente->ItemIndex() != Parente)
        return;
    if (!monoLigne_) {
        plat::Messages().Information(textes::taches::TitreApplication, tf::AucunMonoLigne);
        // The choice goes back to none, and the visibility is applied again because the first call
        // has just shown the fields.
        grpTypeParente->FixeItemIndex(0);
        AppliqueVisibilite();
        return;
    }
    // Without the multi-line table nothing can be created. The choice stays on, but the second
    // edit is empty, so ValideOk gives an empty text.
    if (!table_)
        return;
    const std::string nomComplet = table_->Nom + "." + champLien_;
    if (!lienExiste_)
        CreeChampLien(nomComplet);
    // Done for a field that already existed as well as for a new one. The upper-case name is both
    // the one searched for and the one stored, so a repeated click finds the zone and adds no
    // second one.
    AjouteZonesLien(plat::MajusculesAnsi(nomComplet));
}

void TFenParentTableau::CreeChampLien(const std::string& nomComplet)
{
    plat::Messages().Information(textes::taches::TitreApplication, plat::Complete(tf::FmtChampCree, {champLien_}));
    auto champ = std::make_unique<TChampBDD>(table_);
    champ->Nom = nomComplet;
    champ->Type = "A";
    champ->Taille = "32";
    champ->Cle = "I";
    // The field enters the model before the writing, which goes through GestionnaireBDD and has to
    // include it.
    table_->Champs.push_back(std::move(champ));
    // The Table lines are replaced in one writing of the file: a failed write leaves the
    // previous description whole, and says why.
    const std::string config = CheminConfigDossier();
    if (!config.empty() && !GestionnaireBDD->EffaceEtEcritStructure(config))
        plat::Messages().Erreur(textes::taches::TitreApplication,
                                plat::Complete(textes::dossier::EcritureImpossible, {plat::CheminEtRaisonEchec(config)}));
    // Set even when the writing failed or had no path: the field is in the model by now, and
    // another click must not add it twice.
    lienExiste_ = true;
    edtChampInitialise->setText(plat::VersQString(plat::MajusculesAnsi(nomComplet)));
}

void TFenParentTableau::AjouteZonesLien(const std::string& id)
{
    if (!bloc_)
        return;
    std::vector<TFormulaireQRB*> formulaires;
    bloc_->RecenseFormulaires(formulaires);
    bool ajoute = false;
    for (TFormulaireQRB* f : formulaires) {
        TStructFenetreIntegree* surface = f ? f->Surface : nullptr;
        // Skips forms without an open window, forms of an excluded context, and those that already
        // hold a zone of this name.
        if (!surface || !surface->Fenetre || ContexteExclu(*f) || PorteIdentifiant(*surface, id))
            continue;
        auto* zone = new TZoneTypeHTMLSaisie(surface, bloc_);
        zone->Id = id;
        zone->CreeControle(surface->Fenetre, 50, 0, 100, 20);
        // Ownership passes to the surface here, while `zone` is still used below: the surface has
        // to keep the object alive.
        surface->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
        zone->Systeme = true;
        zone->Positionne(50, 0, 100, 20);
        zone->ActualiseControle(true);
        ajoute = true;
    }
    // The QRB is marked as modified only when at least one form received a zone.
    if (ajoute)
        MarqueQRBModifie();
}

// Gives for instance "CLIENT.ID_CLIENT;LIGNE.PID_CLIENT". Both fields are needed: if either is
// empty the text becomes empty, even when it held a parenting at opening. OK is never refused.
bool TFenParentTableau::ValideOk()
{
    const std::string parent = plat::DepuisQString(edtChampParent->text());
    const std::string initialise = plat::DepuisQString(edtChampInitialise->text());
    const bool parente = grpTypeParente->ItemIndex() == Parente && !parent.empty() && !initialise.empty();
    if (texte_)
        *texte_ = parente ? parent + ";" + initialise : std::string();
    return true;
}
