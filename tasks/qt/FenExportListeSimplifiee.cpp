/*
 * Edits the settings of a list export, held in p_ between loading and writing. The constructor
 * reads the stored block before it creates the controls, because their first values come from p_.
 * The file name's formula is edited straight in p_; the folder, separator, delimiter and
 * hidden-column choice stay in their controls until EcritParametres collects them.
 */
#include "tasks/qt/FenExportListeSimplifiee.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/TachesFiche.h"
#include "tasks/TextesTachesFiche.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/ControlesTachesFiche.h"

namespace {
namespace fx = textes::taches::fiche;
} // namespace

TFenExportListeSimplifiee::TFenExportListeSimplifiee(QWidget* proprietaire, const std::string* cle,
                                                     std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreExportListe, MotTypeLien(code_lien::ExportListeSimplifiee))
{
    EcritTypeDabord();
    resize(520, 260);
    if (const TtplBlocQRB* bloc = BlocExistant())
        cles::LitBloc(*bloc, p_, TParamExportListe::Cles());
    cboNomTraitement = AjouteListeTraitements(this, Corps(), {0});
    // An empty name leaves the list as it was filled instead of searching it for an empty text.
    if (!p_.NomCleTraitementListe.empty())
        SelectionneTexte(cboNomTraitement, p_.NomCleTraitementListe);
    auto* grille = new QFormLayout;
    cboCheminBase = ListeTache(this, "cboCheminBase");
    RemplitListe(cboCheminBase, {"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>"}, true);
    // None stored selects the first item; a stored one not among the items selects nothing.
    SelectionneTexte(cboCheminBase, p_.RepertoireBase, p_.RepertoireBase.empty() ? 0 : -1);
    grille->addRow(plat::VersQString(fx::RepertoireBase), cboCheminBase);
    QPushButton* btnNomFichier = BoutonTache(this, fx::NomFichierRelatif, "btnNomFichier");
    grille->addRow(btnNomFichier);
    // The list is editable, so a separator other than the tab item can be typed in.
    cboSeparateur = ListeTache(this, "cboSeparateur", true);
    cboSeparateur->addItem(plat::VersQString(fx::Tabulation));
    // The separator has a shown form and a stored form. This converts to the first and
    // EcritParametres converts back, so the two conversions must stay matched.
    cboSeparateur->setEditText(plat::VersQString(SeparateurExportAffiche(p_.Separateur)));
    grille->addRow(plat::VersQString(fx::Separateur), cboSeparateur);
    edtDelimiteur = new QLineEdit(plat::VersQString(p_.Delimiteur), this);
    edtDelimiteur->setObjectName("edtDelimiteur");
    grille->addRow(plat::VersQString(fx::Delimiteur), edtDelimiteur);
    cacExclureColonnesCacheesOk = new QCheckBox(plat::VersQString(fx::ExclureColonnesCachees), this);
    cacExclureColonnesCacheesOk->setObjectName("cacExclureColonnesCacheesOk");
    cacExclureColonnesCacheesOk->setChecked(p_.ExclureColonneCachee);
    grille->addRow(cacExclureColonnesCacheesOk);
    Corps()->addLayout(grille);
    Corps()->addStretch();
    connect(btnNomFichier, &QPushButton::clicked, this,
            [this] { EditeFormuleTache(this, p_.NomFichier, false, true, nullptr, true); });
}

// The file name is tested only once the list choice has passed. It is read from p_ because the
// formula dialog puts it there, not in a control.
bool TFenExportListeSimplifiee::VerifieParametres(const std::string&)
{
    return TraitementChoisi(cboNomTraitement, p_.NomCleTraitementListe, fx::NomTraitementObligatoire) &&
           ExigeTexte(p_.NomFichier, fx::NomFichierObligatoire);
}

// No control is read for the exported list or the file name: p_ already holds what will be written
// for them.
void TFenExportListeSimplifiee::EcritParametres(TtplBlocQRB& bloc)
{
    p_.RepertoireBase = TexteChoisi(cboCheminBase);
    p_.Separateur = SeparateurExportStocke(plat::DepuisQString(cboSeparateur->currentText()));
    p_.ExclureColonneCachee = cacExclureColonnesCacheesOk->isChecked();
    p_.Delimiteur = plat::DepuisQString(edtDelimiteur->text());
    cles::EcritBloc(bloc, p_, TParamExportListe::Cles());
}
