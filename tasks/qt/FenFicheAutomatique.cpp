/*
 * Edits how a record is created: its table, the initial value of each field, the uniqueness rules,
 * a user code and the form to open afterwards. lignes_ holds the field settings and lstChamps
 * shows them, row for row in the same order. The constructor fills the rows from the table, then
 * lays the stored values over them; choosing another table rebuilds the rows and drops the values
 * entered. The buttons' dialogs work on copies or members, which EcritParametres later turns into
 * the task's block.
 */
#include "tasks/qt/FenFicheAutomatique.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Chaines.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "database/qt/FListeConditionsUnicites.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "tasks/DuplicationFiche.h"
#include "tasks/ParametresLiens.h"
#include "tasks/SeriesNumerotees.h"
#include "tasks/Textes.h"
#include "tasks/TextesEnregistrements.h"
#include "tasks/TraitementCible.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/FenDuplicationFichePtes.h"

namespace {
namespace tx = textes::taches;
// Names the child block that holds the initial values. The constructor looks it up and
// EcritParametres recreates it, so both must use this same name.
constexpr std::string_view BlocInitialisations = "tpl_fiche_automatique";
constexpr std::uint16_t MasqueFormStandard = 0x200;
} // namespace

TFenFicheAutomatique::TFenFicheAutomatique(QWidget* proprietaire, TtplBlocQRB* blocCourant, const std::string* cle,
                                           std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreCreationAutomatique, MotTypeLien(code_lien::CreationAutomatique)),
      blocCourant_(blocCourant)
{
    plat::TChargementDialogue chargement(*this);
    resize(720, 560);
    btnSupprimerLien->hide();
    cboTableBDD = ListeTache(this, "cboTableBDD");
    cboTableBDD->setMaxVisibleItems(20);
    cacAllerFiche = new QCheckBox(plat::VersQString(tx::AllerFicheApresCreation), this);
    cacAllerFiche->setObjectName("cacAllerFiche");
    lblNomQRB = new QLabel(plat::VersQString(tx::NomQRBPositionnement), this);
    lblNomQRB->setObjectName("lblNomQRB");
    cboNomQRB = ListeTache(this, "cboNomQRB");
    cboNomQRB->setMaxVisibleItems(20);
    lstChamps = ListeVueTache(this, "lstChamps", {tx::ColonneChampBDD, tx::ColonneAction, tx::ColonneValeur});
    lstChamps->setSelectionMode(QAbstractItemView::SingleSelection);
    lstChamps->setColumnWidth(0, 260);
    lstChamps->setColumnWidth(1, 140);
    btnModifier = BoutonTache(this, "...", "btnModifier");
    btnModifier->setToolTip(plat::VersQString(tx::BulleModifierChamp));
    btnUnicite = BoutonTache(this, tx::Unicite, "btnUnicite");
    btnUnicite->setToolTip(plat::VersQString(tx::BulleUnicite));
    btnMultiUtilisateurs = BoutonTache(this, tx::CodeUtilisateur, "btnMultiUtilisateurs");
    btnMultiUtilisateurs->setToolTip(plat::VersQString(tx::BulleCodeUtilisateur));
    // Hidden until the constructor or the table list's handler finds that the selected table has a
    // user code.
    btnMultiUtilisateurs->hide();
    auto* infos = new QLabel(plat::VersQString(tx::InfosCreationAutomatique), this);
    infos->setObjectName("lblInfos");

    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(plat::VersQString(tx::SelectionTable), this), 0, 0);
    grille->addWidget(cboTableBDD, 0, 1);
    grille->addWidget(cacAllerFiche, 1, 0, 1, 2);
    grille->addWidget(lblNomQRB, 2, 0);
    grille->addWidget(cboNomQRB, 2, 1);
    Corps()->addLayout(grille);
    Corps()->addWidget(infos);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(lstChamps, 1);
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(btnModifier);
    boutons->addWidget(btnUnicite);
    boutons->addWidget(btnMultiUtilisateurs);
    boutons->addStretch();
    ligne->addLayout(boutons);
    Corps()->addLayout(ligne, 1);

    TParamFicheAutomatique p;
    const TtplBlocQRB* bloc = BlocExistant();
    // For a new task there is no block: p, the user code and the uniqueness rules keep their
    // initial state.
    if (bloc) {
        cles::LitBloc(*bloc, p, TParamFicheAutomatique::Cles());
        cacAllerFiche->setChecked(p.AllerFicheOK);
        codeMultiUsers_ = p.InitCodeMultiUsers;
        unicites_.Charge(nullptr, bloc);
    }
    const std::string& table = p.TableCreationAutomatique;
    const std::string& qrb = p.NomCleTraitementFiche;
    std::vector<std::string> fichiers;
    // When the screens cannot be listed, the table and form lists stay empty and charge_ stays
    // false, which turns the check box and table handlers below into no-ops.
    if (!ListeTraitementsCibles(MasqueFormStandard, false, fichiers)) {
        plat::Messages().Information(tx::TitreApplication,
                                     RemplaceTout(tx::FmtRepertoireInexistant, "%s", plat::CheminAffichage(RepertoireTraitementsCibles())));
        AppliqueVisibilite();
    } else {
        RemplitListe(cboNomQRB, fichiers, true);
        SelectionneTexte(cboNomQRB, qrb);
        std::vector<std::string> tables;
        if (GestionnaireBDD)
            for (const auto& t : GestionnaireBDD->Tables)
                tables.push_back(t->Nom);
        RemplitListe(cboTableBDD, tables, true);
        // A stored table that is not found falls back to the first one, or to no selection when
        // the list is empty.
        SelectionneTexte(cboTableBDD, table, cboTableBDD->count() > 0 ? 0 : -1);
        btnMultiUtilisateurs->setVisible(TableMultiUsers(plat::TexteChoisi(cboTableBDD)));
        // The rows must exist before the stored values are read, since each value is matched to a
        // row by its field name.
        RemplitChamps();
        if (bloc)
            for (const auto& e : bloc->Enfants)
                if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == BlocInitialisations)
                    for (size_t n = 1;; ++n) {
                        // Numbering starts at 1 and reading stops at the first absent or empty
                        // entry, so a gap would hide everything after it. EcritParametres numbers
                        // without gaps for this reason.
                        const std::string l = b->LitParametre(CleNumerotee("Champ", n));
                        if (l.empty())
                            break;
                        // Only the first equals sign separates, so a value may contain others:
                        // "NOM=a=b" gives the field NOM and the value "a=b". Without any sign the
                        // whole text is the field and the value is empty.
                        const size_t egal = l.find('=');
                        const std::string champ = l.substr(0, egal);
                        // Field names are compared without regard to case. An entry whose field is
                        // not in the selected table matches no row and is skipped.
                        for (size_t i = 0; i < lignes_.size(); ++i)
                            if (plat::EgalSansCasse(lignes_[i].Champ, champ)) {
                                lignes_[i].Action = tx::NouvelleValeur;
                                lignes_[i].Valeur = egal == std::string::npos ? std::string() : l.substr(egal + 1);
                                AfficheLigne(static_cast<int>(i));
                                break;
                            }
                    }
        charge_ = true;
        AppliqueVisibilite();
    }

    // The handlers are connected after the lists are filled, so the selections made while loading
    // do not trigger them.
    connect(cacAllerFiche, &QCheckBox::clicked, this, [this] {
        if (charge_)
            AppliqueVisibilite();
    });
    // The new table decides both whether the user code button applies and which fields are listed,
    // so both are refreshed together.
    connect(cboTableBDD, &QComboBox::currentIndexChanged, this, [this] {
        if (!charge_)
            return;
        btnMultiUtilisateurs->setVisible(TableMultiUsers(plat::TexteChoisi(cboTableBDD)));
        RemplitChamps();
    });
    connect(btnModifier, &QPushButton::clicked, this, &TFenFicheAutomatique::btnModifierClick);
    connect(lstChamps, &QTreeWidget::itemDoubleClicked, this, &TFenFicheAutomatique::btnModifierClick);
    connect(btnUnicite, &QPushButton::clicked, this, &TFenFicheAutomatique::btnUniciteClick);
    connect(btnMultiUtilisateurs, &QPushButton::clicked, this, &TFenFicheAutomatique::btnMultiUtilisateursClick);
}

// Rebuilds lignes_ and the visible rows together from the selected table, each field starting
// without an initial value. Row i of one must stay entry i of the other, because the rest of the
// class uses a single index for both.
void TFenFicheAutomatique::RemplitChamps()
{
    lstChamps->clear();
    lignes_.clear();
    TListeStrings champs;
    if (GestionnaireBDD)
        GestionnaireBDD->ListeChamps(champs, plat::TexteChoisi(cboTableBDD), std::string("V"));
    for (int i = 0; i < champs.DonneNombre(); ++i)
        if (const std::string* c = champs.DonneChaine(i)) {
            // The entry and its tree item are both added before AfficheLigne, which reads the
            // first and writes into the second.
            lignes_.push_back({*c, std::string(tx::AucuneInitialisation), {}});
            new QTreeWidgetItem(lstChamps);
            AfficheLigne(static_cast<int>(lignes_.size()) - 1);
        }
}

void TFenFicheAutomatique::AfficheLigne(int i)
{
    const TLigneChamp& l = lignes_[static_cast<size_t>(i)];
    FixeTextesLigne(lstChamps, i, {l.Champ, l.Action, l.Valeur});
}

// The form list matters only when the new record is to be opened; EcritParametres drops the chosen
// form when the box is off.
void TFenFicheAutomatique::AppliqueVisibilite()
{
    lblNomQRB->setVisible(cacAllerFiche->isChecked());
    cboNomQRB->setVisible(cacAllerFiche->isChecked());
}

void TFenFicheAutomatique::btnModifierClick()
{
    const int i = LigneEntreeSelectionnee(lstChamps, lignes_.size());
    if (i < 0)
        return;
    // The dialog works on a copy through pointers, so cancelling leaves the row as it was. OK
    // copies action and value back together.
    TLigneChamp copie = lignes_[static_cast<size_t>(i)];
    TFenFicheAutomatiquePtes ptes(this, blocCourant_, copie.Champ, &copie.Action, &copie.Valeur);
    if (ptes.exec() != ResultatOk)
        return;
    lignes_[static_cast<size_t>(i)] = copie;
    AfficheLigne(i);
}

// The zones are collected afresh at each click, so the dialog gets the current state of the
// screen. It is given unicites_ itself, and its result is not tested: what it leaves there is what
// will be saved.
void TFenFicheAutomatique::btnUniciteClick()
{
    TListeTabStrings zones;
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, false, true, false, false);
    zones.TrieCroissant();
    TFenListeConditionsUnicites liste(this, plat::TexteChoisi(cboTableBDD), &zones, &unicites_);
    liste.exec();
}

// No action is stored for the user code: the one shown is deduced from whether codeMultiUsers_ is
// empty. `action` ends with this call, and only the code is kept.
void TFenFicheAutomatique::btnMultiUtilisateursClick()
{
    std::string action(codeMultiUsers_.empty() ? tx::AucuneInitialisation : tx::NouvelleValeur);
    TFenFicheAutomatiquePtes ptes(this, blocCourant_, "sys_multi_users.CODE_UTILISATEUR", &action, &codeMultiUsers_);
    ptes.exec();
}

// The table is the one mandatory choice here; the form, the initial values and the user code may
// all be left out.
bool TFenFicheAutomatique::VerifieParametres(const std::string&)
{
    if (!plat::TexteChoisi(cboTableBDD).empty())
        return true;
    plat::Messages().Information(tx::TitreApplication, tx::NomTableObligatoire);
    return false;
}

void TFenFicheAutomatique::EcritParametres(TtplBlocQRB& bloc)
{
    // The values are given by position and must follow the order in which the structure declares
    // its members: table, user code, flag, form.
    TParamFicheAutomatique p{plat::TexteChoisi(cboTableBDD), codeMultiUsers_, cacAllerFiche->isChecked(),
                             plat::TexteChoisi(cboNomQRB)};
    // The flag and the form are kept or dropped together. A ticked box without a form writes the
    // flag off; an unticked box with a form still selected writes no form.
    if (p.NomCleTraitementFiche.empty())
        p.AllerFicheOK = false;
    if (!p.AllerFicheOK)
        p.NomCleTraitementFiche.clear();
    cles::EcritBloc(bloc, p, TParamFicheAutomatique::Cles());
    // The old numbered entries go before the new ones are written. Otherwise, going from three
    // rules to one could leave entries 2 and 3 behind, to be read as live rules.
    for (std::string_view racine :
         {"ControleUnicite", "ConditionApplicationUnicite", "MessageUnicite", "TypeUnicite", "TypeControle"})
        SupprimeSerieNumerotee(bloc, racine);
    unicites_.Sauve(StructureQRBCourante, nullptr, &bloc);
    // The initial values are also rebuilt from nothing: the previous child block is removed and an
    // empty one added, owned by the task's block.
    bloc.SupprimeBlocs(BlocInitialisations);
    bloc.Enfants.push_back(std::make_unique<TtplBlocQRB>(BlocInitialisations, bloc.Document, &bloc));
    auto& initialisations = static_cast<TtplBlocQRB&>(*bloc.Enfants.back());
    // n advances only for rows that have an action, so if rows 2, 5 and 9 are set they are
    // numbered 1, 2 and 3, the unbroken series that the constructor expects.
    size_t n = 0;
    for (const TLigneChamp& l : lignes_)
        if (l.Action != tx::AucuneInitialisation)
            initialisations.EcritParametre(CleNumerotee("Champ", ++n), l.Champ + "=" + l.Valeur);
}
