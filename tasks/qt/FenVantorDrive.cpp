/*
 * Edits the base folder, file formula and access condition of a drive task. The constructor fills
 * the folder list, loads p_ from an existing block and simplifies the file formula before the
 * formula fields are attached to p_. Those fields change p_ directly, whereas the folder is read
 * from its list only in EcritParametres.
 */
#include "tasks/qt/FenVantorDrive.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "base/Chaines.h"
#include "base/Rognage.h"
#include "dossier/ParamGeneraux.h"
#include "platform/Messages.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TextesFichiersSaisie.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesCartes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tf = textes::fichiers_saisie;

// The three work folders, then each private folder the dossier sets.
std::vector<std::string> RepertoiresBase()
{
    std::vector<std::string> r{std::string(tf::RepWorkSystem), std::string(tf::RepWorkTmp),
                               std::string(tf::RepWorkUsers)};
    // Without general parameters the private folders cannot be looked up, so only the three work
    // folders are offered.
    if (!ParamGeneraux)
        return r;
    // The path only decides whether an entry is offered; what goes into the list, and later into
    // the block, is the placeholder.
    for (auto [chemin, repere] : {std::pair{&ParamGeneraux->CheminDossierPrive1, tf::RepPrive1},
                                  std::pair{&ParamGeneraux->CheminDossierPrive2, tf::RepPrive2},
                                  std::pair{&ParamGeneraux->CheminDossierPrive3, tf::RepPrive3}})
        if (!chemin->empty())
            r.emplace_back(repere);
    return r;
}

} // namespace

std::string TFenVantorDrive::RetireRepertoireSysteme(const std::string& formule)
{
    // With P as the placeholder, P + "a.doc" becomes + "a.doc" after the first trim, then "a.doc"
    // once the plus sign and the space after it are gone. A formula made of P alone gives an empty
    // string.
    std::string t(Rogne(RemplaceTout(formule, tf::RepWorkSystem, "")));
    if (!t.empty() && t.front() == '+')
        t = std::string(Rogne(std::string_view(t).substr(1)));
    return t;
}

TFenVantorDrive::TFenVantorDrive(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tf::TitreDrive, MotTypeLien(code_lien::VantorDriveOffice))
{
    resize(560, 320);
    auto* grille = new QFormLayout;
    Corps()->addLayout(grille);
    cboCheminBaseFichier = LigneListe(this, grille, tf::RepertoireBaseFichier, "cboCheminBaseFichier");
    cboCheminBaseFichier->setToolTip(plat::VersQString(tf::BulleRepertoireBase));
    RemplitListe(cboCheminBaseFichier, RepertoiresBase(), false);
    if (const TtplBlocQRB* bloc = BlocExistant()) {
        cles::LitBloc(*bloc, p_, TParamVantorDrive::Cles());
        const std::string& base = p_.RepertoireBaseVantorDrive;
        // A task stored without a base folder is shown on the work-system folder.
        SelectionneTexte(cboCheminBaseFichier, base.empty() ? tf::RepWorkSystem : std::string_view(base));
        std::string& fichier = p_.NomFichierVantorDrive;
        // The placeholder is dropped only when the list already stands for that folder. With
        // another base selected, removing it would change the formula's meaning.
        if (fichier.find(tf::RepWorkSystem) != std::string::npos &&
            plat::TexteChoisi(cboCheminBaseFichier) == tf::RepWorkSystem)
            fichier = RetireRepertoireSysteme(fichier);
    }
    AjouteChampFormule(tf::RepertoireFichier, "btnRepFicOffice", "memoAffVantorDrive", &p_.NomFichierVantorDrive, true);
    AjouteChampFormule(tf::AutoriseSi, "btnAutoriseSi", "memoAffAutoriseSi", &p_.AutoriserVantorDriveSi, true);
}

bool TFenVantorDrive::VerifieParametres(const std::string&)
{
    // The access condition p_.AutoriserVantorDriveSi may stay empty; only the file formula is
    // required.
    if (!p_.NomFichierVantorDrive.empty())
        return true;
    plat::Messages().Information(textes::taches::TitreApplication, tf::NomFichierObligatoire);
    return false;
}

void TFenVantorDrive::EcritParametres(TtplBlocQRB& bloc)
{
    p_.RepertoireBaseVantorDrive = plat::TexteChoisi(cboCheminBaseFichier);
    cles::EcritBloc(bloc, p_, TParamVantorDrive::Cles());
}
