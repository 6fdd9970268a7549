/*
 * Edits a task that deletes folders, described by a base folder, a relative path formula, a
 * confirmation option and a limit date formula. The two formulas are edited through `p_`, while
 * the base and the option stay in their controls until EcritParametres copies them. An existing
 * block is therefore loaded into both `p_` and the controls.
 */
#include "tasks/qt/FenSupprimeRepertoires.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "steps/qt/OutilsEditeurs.h"
#include "tasks/Textes.h"
#include "tasks/TextesFichiersSaisie.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesCartes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tf = textes::fichiers_saisie;
} // namespace

TFenSupprimeRepertoires::TFenSupprimeRepertoires(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tf::TitreSuppressionRepertoires, MotTypeLien(code_lien::SuppressionRepertoires))
{
    resize(560, 320);
    auto* grille = new QFormLayout;
    Corps()->addLayout(grille);
    cboCheminBase = LigneListe(this, grille, tf::RepertoireBase, "cboCheminBase");
    const TtplBlocQRB* bloc = BlocExistant();
    RemplitListe(cboCheminBase,
                 {std::string(), std::string(tf::RepWorkSystem), std::string(tf::RepWorkTmp), std::string(tf::RepWorkUsers)},
                 true);
    cacMessageConfirmationOk = outils_editeurs::Case(this, "cacMessageConfirmationOk", tf::MessageConfirmation);
    if (bloc) {
        cles::LitBloc(*bloc, p_, TParamSuppressionRepertoires::Cles());
        // The list must be filled by now, as the stored base is searched among its entries by
        // exact text. A base that is not found gives -1, which leaves the combo box without a
        // selection.
        cboCheminBase->setCurrentIndex(
            cboCheminBase->findText(plat::VersQString(p_.RepertoireASupprimerBase), Qt::MatchExactly));
        cacMessageConfirmationOk->setChecked(p_.MessageConfirmationSupprimerRepertoire);
    }
    QPushButton* btnSupprimeRepertoires =
        AjouteChampFormule(tf::BoutonRepertoire, "btnSupprimeRepertoires", "memSupprimeRepertoires", &p_.FmlRepertoireASupprimerRelatif, true);
    Corps()->addWidget(cacMessageConfirmationOk);
    btnDateLimite = BoutonTache(this, tf::BoutonDateLimite, "btnDateLimite");
    auto* ligneDate = new QHBoxLayout;
    ligneDate->addWidget(btnDateLimite);
    auto* infos = new QLabel(plat::VersQString(tf::InfosDateLimite), this);
    infos->setWordWrap(true);
    ligneDate->addWidget(infos, 1);
    Corps()->addLayout(ligneDate);
    // The formula is taken from `p_` at the time of the click, so a second opening starts from its
    // current value.
    connect(btnDateLimite, &QPushButton::clicked, this, [this] { EditeFormule(p_.FmlDateLimite, true); });
    ActiveApresDelai({btnSupprimeRepertoires, btnDateLimite});
}

// Only the relative formula is required, and it is its text that is tested, not its result. An
// empty base or limit date passes.
bool TFenSupprimeRepertoires::VerifieParametres(const std::string&)
{
    if (!p_.FmlRepertoireASupprimerRelatif.empty())
        return true;
    plat::Messages().Information(textes::taches::TitreApplication, tf::RepertoireRelatifObligatoire);
    return false;
}

void TFenSupprimeRepertoires::EcritParametres(TtplBlocQRB& bloc)
{
    // These two values live in the controls; without the copy, the block would receive those
    // loaded at opening.
    p_.RepertoireASupprimerBase = plat::TexteChoisi(cboCheminBase);
    p_.MessageConfirmationSupprimerRepertoire = cacMessageConfirmationOk->isChecked();
    cles::EcritBloc(bloc, p_, TParamSuppressionRepertoires::Cles());
}
