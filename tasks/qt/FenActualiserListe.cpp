/*
 * Provides two task editors that refer to a screen of the current QRB: one reloads all lists or a
 * single one, the other shows a screen's associated query or a specific one. Both constructors
 * build the controls first and then preselect them from the existing task block, if there is one.
 * Validation copies the chosen key into a member, and writing takes it from there, so
 * VerifieParametres has to run before EcritParametres.
 */
#include "tasks/qt/FenActualiserListe.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/qt/ControlesBDD.h"
#include "database/qt/FAssistantRequete.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/TextesTachesFiche.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/ControlesTachesFiche.h"

namespace {
namespace fx = textes::taches::fiche;

// Radio positions count from 0 in the order the constructors list the captions, so reordering
// those captions means changing these two constants.
constexpr int UneListe = 1;
constexpr int Specifique = 1;

} // namespace

TFenActualiserListe::TFenActualiserListe(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreActualiserListe, MotTypeLien(code_lien::ListeReload))
{
    plat::TChargementDialogue chargement(*this);
    EcritTypeDabord();
    resize(480, 200);
    // A new task has no block, so `liste_` stays empty and the choice below falls on reloading all
    // lists.
    if (const TtplBlocQRB* bloc = BlocExistant())
        liste_ = bloc->LitParametre("NomCleListe");
    grpTypeRechargement =
        AjouteGroupeRadio(this, Corps(), "grpTypeRechargement", fx::TypeRechargement, {fx::RechargerToutes, fx::RechargerUne});
    cboNomTraitement = AjouteListeTraitements(this, Corps(), {0, 1}, &lblNomTraitement);
    Corps()->addStretch();
    // If the stored key is no longer among the screens, nothing gets selected, and validation asks
    // for a choice as long as the single-list option is kept.
    if (!liste_.empty())
        SelectionneTexte(cboNomTraitement, liste_);
    // The mode isn't stored on its own but deduced from the key: an empty `liste_` gives item 0,
    // and a filled one gives item 1.
    grpTypeRechargement->FixeItemIndex(liste_.empty() ? 0 : UneListe);
    connect(grpTypeRechargement, &TGroupeRadio::ClicUtilisateur, this, [this] {
        if (!EnChargement())
            AppliqueVisibilite();
    });
    // Sets the first display from the item just chosen; later changes come through the click
    // handler.
    AppliqueVisibilite();
}

void TFenActualiserListe::AppliqueVisibilite()
{
    const bool une = grpTypeRechargement->ItemIndex() == UneListe;
    lblNomTraitement->setVisible(une);
    cboNomTraitement->setVisible(une);
}

bool TFenActualiserListe::VerifieParametres(const std::string&)
{
    // When all lists are reloaded, the left side is already true, so the hidden drop-down is
    // neither read nor required and `liste_` may keep an old key.
    return grpTypeRechargement->ItemIndex() != UneListe || TraitementChoisi(cboNomTraitement, liste_, fx::NomTraitementObligatoire);
}

void TFenActualiserListe::EcritParametres(TtplBlocQRB& bloc)
{
    // The radio decides, not `liste_`, which may still hold an old key. Removing the parameter is
    // what makes the next opening show the reload of all lists.
    if (grpTypeRechargement->ItemIndex() == UneListe)
        bloc.EcritParametre("NomCleListe", liste_);
    else
        bloc.SupprimeParametre("NomCleListe");
}

TFenAfficheRequete::TFenAfficheRequete(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreAfficheRequete, MotTypeLien(code_lien::Requete))
{
    plat::TChargementDialogue chargement(*this);
    EcritTypeDabord();
    resize(480, 220);
    const TtplBlocQRB* bloc = BlocExistant();
    if (bloc)
        traitement_ = bloc->LitParametre("NomCleTraitementRequete");
    cboNomTraitement = AjouteListeTraitements(this, Corps(), {0, 1});
    grpRequete = AjouteGroupeRadio(this, Corps(), "grpRequete", fx::RequeteAffichee, {fx::RequeteAssociee, fx::RequeteSpecifique});
    btnRequeteSpecifique = BoutonTache(this, fx::RequeteSpecifique, "btnRequeteSpecifique");
    Corps()->addWidget(btnRequeteSpecifique, 0, Qt::AlignLeft);
    Corps()->addStretch();
    // The presence of a stored query block is what selects the specific option on opening; with no
    // task block or no such child, the associated query is selected.
    const TtplBlocQRB* stockee = bloc ? bloc->ChercheBloc("tpl_requete", true) : nullptr;
    if (StructureQRBCourante)
        requete_.reset(StructureQRBCourante->CreeBlocRequete(stockee));
    grpRequete->FixeItemIndex(stockee ? Specifique : 0);
    if (!traitement_.empty())
        SelectionneTexte(cboNomTraitement, traitement_);
    auto visibilite = [this] { btnRequeteSpecifique->setVisible(grpRequete->ItemIndex() == Specifique); };
    connect(grpRequete, &TGroupeRadio::ClicUtilisateur, this, visibilite);
    connect(btnRequeteSpecifique, &QPushButton::clicked, this, &TFenAfficheRequete::btnRequeteSpecifiqueClick);
    visibilite();
}

TFenAfficheRequete::~TFenAfficheRequete() = default;

void TFenAfficheRequete::btnRequeteSpecifiqueClick()
{
    // Read again at each click, because the screen may have changed since the dialog opened and
    // the assistant needs that screen's table.
    traitement_ = TexteChoisi(cboNomTraitement);
    const TtplBlocQRB* ecran = StructureQRBCourante ? StructureQRBCourante->TrouveTraitement(traitement_) : nullptr;
    bool present = false;
    const std::string table = ecran ? StructureQRBCourante->LitConfig(ecran, "TableBDD", &present) : std::string();
    // `present` stays false when there is no QRB, no matching screen or no "TableBDD" setting, and
    // the assistant isn't opened. Past this point the current structure is known to exist.
    if (!present)
        return;
    // The block can be missing if no QRB was current at construction, or if EcritParametres has
    // already moved it into the task.
    if (!requete_)
        requete_.reset(StructureQRBCourante->CreeBlocRequete(nullptr));
    std::string resultat;
    // The assistant is given the block held by `requete_`, and neither its result nor `resultat`
    // is tested here. EcritParametres later looks at the block's children to decide whether there
    // is a query to store.
    TFenAssistantRequete assistant(this, &resultat, nullptr, table, requete_.get(), true, false, false);
    assistant.exec();
}

bool TFenAfficheRequete::VerifieParametres(const std::string&)
{
    return TraitementChoisi(cboNomTraitement, traitement_, fx::NomTraitementObligatoire);
}

void TFenAfficheRequete::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("NomCleTraitementRequete", traitement_);
    // Former query blocks go first, so saving again doesn't pile up a second one, and switching
    // back to the associated query drops the specific one.
    bloc.SupprimeBlocs("tpl_requete");
    // A specific query without children isn't written, so the task then reopens on the associated
    // query.
    if (requete_ && !requete_->Enfants.empty() && grpRequete->ItemIndex() == Specifique) {
        // The parent must be set before the move, which hands the block over to the task and
        // leaves `requete_` null.
        requete_->Parent = &bloc;
        bloc.Enfants.push_back(std::move(requete_));
    }
}
