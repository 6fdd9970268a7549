/*
 * Edits a geocoding task: its table, a user query, a fixed filter, the address formula and a
 * silent option. The constructor reads the keys into p_ and builds a separate query block in
 * requete_. The three buttons work on the table selected at that moment and do nothing without
 * one. VerifieParametres demands a table, then EcritParametres collects the remaining controls and
 * writes the keys around the query block.
 */
#include "tasks/qt/FenGooglemapsGeocodage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "database/qt/FAssistantRequete.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "steps/qt/OutilsEditeurs.h"
#include "tasks/Textes.h"
#include "tasks/TextesCartes.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesCartes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tc = textes::cartes;
namespace oe = outils_editeurs;

// The tables of the model that hold a map field, in the model's order.
std::vector<std::string> TablesCarte()
{
    // Without a database manager the list is empty, and null table entries are skipped.
    std::vector<std::string> noms;
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            if (t && t->ContientChampsCarte())
                noms.push_back(t->Nom);
    return noms;
}

} // namespace

TFenGooglemapsGeocodage::TFenGooglemapsGeocodage(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tc::TitreGeocodage, MotTypeLien(code_lien::MapGeocodage))
{
    resize(620, 380);
    auto* grille = new QFormLayout;
    Corps()->addLayout(grille);
    cboTablesBDD = LigneListe(this, grille, tc::NomTable, "cboTablesBDD");
    btnRequete = BoutonTache(this, tc::RequeteUtilisateur, "btnRequete");
    Corps()->addWidget(btnRequete, 0, Qt::AlignLeft);
    btnFiltreFixeSQL = BoutonTache(this, tc::FiltreFixe, "btnFiltreFixeSQL");
    btnAdresseAConvertir = BoutonTache(this, tc::AdresseAGeocoder, "btnAdresseAConvertir");
    cacGeocodageSilencieux = oe::Case(this, "cacGeocodageSilencieux", tc::GeocodageSilencieux);

    if (const TtplBlocQRB* bloc = BlocExistant()) {
        cles::LitBloc(*bloc, p_, TParamGeocodage::Cles());
        // The query is a nested block and not a key, so LitBloc is not enough. requete_ owns the
        // block built from it, which keeps edits apart from the task's block until EcritParametres
        // runs.
        if (const TtplBlocQRB* requete = bloc->ChercheBloc("tpl_requete", true); requete && StructureQRBCourante)
            requete_.reset(StructureQRBCourante->CreeBlocRequete(requete));
    }
    // These memos take their initial text when created, so they have to come after the block is
    // read.
    memoAffFiltreFixe = LigneBoutonMemo(this, Corps(), btnFiltreFixeSQL, "memoAffFiltreFixe", p_.MAPFiltreFixeBDD);
    memFichierAdresseAConvertir =
        LigneBoutonMemo(this, Corps(), btnAdresseAConvertir, "memFichierAdresseAConvertir", p_.MAPAdresseAConvertir);
    Corps()->addWidget(cacGeocodageSilencieux);
    RemplitEtSelectionne(cboTablesBDD, TablesCarte(), false, p_.MAPTableBDD);
    cacGeocodageSilencieux->setChecked(p_.MAPGeocodageSilencieux);

    connect(btnRequete, &QPushButton::clicked, this, &TFenGooglemapsGeocodage::btnRequeteClick);
    connect(btnFiltreFixeSQL, &QPushButton::clicked, this, &TFenGooglemapsGeocodage::btnFiltreFixeSQLClick);
    connect(btnAdresseAConvertir, &QPushButton::clicked, this, &TFenGooglemapsGeocodage::btnAdresseAConvertirClick);
    ActiveApresDelai({btnAdresseAConvertir, btnRequete, btnFiltreFixeSQL});
}

// Defined here, where StructQRB.h is included, because destroying the owned query block needs its
// complete type.
TFenGooglemapsGeocodage::~TFenGooglemapsGeocodage() = default;

std::string TFenGooglemapsGeocodage::TableChoisie() const
{
    return plat::TexteChoisi(cboTablesBDD);
}

void TFenGooglemapsGeocodage::btnRequeteClick()
{
    const std::string table = TableChoisie();
    if (table.empty())
        return;
    // The block is created on first use and the assistant then works on it directly; resultat is
    // not read afterwards. A block that still has no children is left out by EcritParametres.
    if (!requete_)
        requete_ = std::make_unique<TtplBlocQRB>("tpl_requete", StructureQRBCourante, nullptr);
    std::string resultat;
    TFenAssistantRequete assistant(this, &resultat, nullptr, table, requete_.get(), true, false, false);
    assistant.exec();
}

void TFenGooglemapsGeocodage::btnFiltreFixeSQLClick()
{
    const std::string table = TableChoisie();
    if (table.empty())
        return;
    TListeTabStrings zones;
    // The filter may refer to zones of the current structure; without a structure the editor gets
    // an empty list.
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, false, true, false, false);
    zones.TrieCroissant();
    oe::EditeFiltreFixe(this, p_.MAPFiltreFixeBDD, table, &zones, memoAffFiltreFixe);
}

void TFenGooglemapsGeocodage::btnAdresseAConvertirClick()
{
    const std::string table = TableChoisie();
    if (table.empty())
        return;
    // The address formula is offered the fields of the chosen table, where the fixed filter is
    // offered zones.
    TListeTabStrings champs;
    if (GestionnaireBDD)
        GestionnaireBDD->ListeChampsDetailles(champs, table, false);
    oe::EditeFormule(this, p_.MAPAdresseAConvertir, nullptr, &champs, memFichierAdresseAConvertir);
}

// The table is the one mandatory choice; query, filter and address may stay empty.
bool TFenGooglemapsGeocodage::VerifieParametres(const std::string&)
{
    if (!TableChoisie().empty())
        return true;
    plat::Messages().Information(textes::taches::TitreApplication, tc::TableObligatoire);
    return false;
}

void TFenGooglemapsGeocodage::EcritParametres(TtplBlocQRB& bloc)
{
    // The table and the check box live in their controls until now, whereas the filter and the
    // address were edited as members of p_.
    p_.MAPTableBDD = TableChoisie();
    p_.MAPGeocodageSilencieux = cacGeocodageSilencieux->isChecked();
    const auto cles = TParamGeocodage::Cles();
    // The key list is cut at AvantRequete so that the query block sits between the two halves. If
    // the cut were 3, keys 0 to 2 would be written here and the rest, from 3 on, by the last call.
    cles::EcritBloc(bloc, p_, cles.first(TParamGeocodage::AvantRequete));
    // The new query takes the place of the first old one, so that a task saved unchanged keeps
    // its bytes; a task without one gets it at the end.
    const int place = bloc.DonneIndexBloc("tpl_requete");
    // The index is taken before the removal and stays valid after it, since nothing ahead of the
    // first query moves. With children A, query, B it is 1; removal leaves A, B, and inserting at
    // 1 restores the order.
    bloc.SupprimeBlocs("tpl_requete");
    // An absent or childless query is not inserted, so the task ends up without a query block.
    if (requete_ && !requete_->Enfants.empty()) {
        // The parent is set before the move, which hands ownership to bloc and leaves requete_
        // null.
        requete_->Parent = &bloc;
        const auto position = place < 0 ? bloc.Enfants.end() : bloc.Enfants.begin() + place;
        bloc.Enfants.insert(position, std::move(requete_));
    }
    cles::EcritBloc(bloc, p_, cles.subspan(TParamGeocodage::AvantRequete));
}
