#include "tasks/qt/FenExportListeSimplifiee.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/BlocsNommes.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/TachesFiche.h"
#include "tasks/TextesTachesFiche.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/ControlesTachesFiche.h"

namespace {
namespace fx = textes::taches::fiche;
} // namespace

TFenExportListeSimplifiee::TFenExportListeSimplifiee(QWidget* proprietaire, const std::string* cle,
                                                     std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreExportListe, "ExportListeSimplifiee")
{
    EcritTypeDabord();
    resize(520, 260);
    std::string base, separateur, delimiteur, exclure;
    if (const TtplBlocQRB* bloc = BlocExistant()) {
        traitement_ = bloc->LitParametre("NomCleTraitementListe");
        base = bloc->LitParametre("RepertoireBase");
        fichier_ = bloc->LitParametre("NomFichier");
        separateur = bloc->LitParametre("Separateur");
        exclure = bloc->LitParametre("ExclureColonneCachee");
        delimiteur = bloc->LitParametre("Delimiteur");
    }
    cboNomTraitement = AjouteListeTraitements(this, Corps(), {0});
    if (!traitement_.empty())
        SelectionneTexte(cboNomTraitement, traitement_);
    auto* grille = new QFormLayout;
    cboCheminBase = ListeTache(this, "cboCheminBase");
    RemplitListe(cboCheminBase, {"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>"}, true);
    // None stored selects the first item; a stored one not among the items selects nothing.
    SelectionneTexte(cboCheminBase, base, base.empty() ? 0 : -1);
    grille->addRow(plat::VersQString(fx::RepertoireBase), cboCheminBase);
    QPushButton* btnNomFichier = BoutonTache(this, fx::NomFichierRelatif, "btnNomFichier");
    grille->addRow(btnNomFichier);
    cboSeparateur = ListeTache(this, "cboSeparateur", true);
    cboSeparateur->addItem(plat::VersQString(fx::Tabulation));
    cboSeparateur->setEditText(plat::VersQString(SeparateurExportAffiche(separateur)));
    grille->addRow(plat::VersQString(fx::Separateur), cboSeparateur);
    edtDelimiteur = new QLineEdit(plat::VersQString(delimiteur), this);
    edtDelimiteur->setObjectName("edtDelimiteur");
    grille->addRow(plat::VersQString(fx::Delimiteur), edtDelimiteur);
    cacExclureColonnesCacheesOk = new QCheckBox(plat::VersQString(fx::ExclureColonnesCachees), this);
    cacExclureColonnesCacheesOk->setObjectName("cacExclureColonnesCacheesOk");
    cacExclureColonnesCacheesOk->setChecked(exclure == "1");
    grille->addRow(cacExclureColonnesCacheesOk);
    Corps()->addLayout(grille);
    Corps()->addStretch();
    connect(btnNomFichier, &QPushButton::clicked, this,
            [this] { EditeFormuleTache(this, fichier_, false, true, nullptr, true); });
}

bool TFenExportListeSimplifiee::VerifieParametres(const std::string&)
{
    return TraitementChoisi(cboNomTraitement, traitement_, fx::NomTraitementObligatoire) &&
           ExigeTexte(fichier_, fx::NomFichierObligatoire);
}

void TFenExportListeSimplifiee::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("NomCleTraitementListe", traitement_);
    bloc.EcritParametre("RepertoireBase", TexteChoisi(cboCheminBase));
    bloc.EcritParametre("NomFichier", fichier_);
    bloc.EcritParametre("Separateur", SeparateurExportStocke(plat::DepuisQString(cboSeparateur->currentText())));
    blocs_nommes::EcritDrapeau(bloc, "ExclureColonneCachee", cacExclureColonnesCacheesOk->isChecked());
    blocs_nommes::EcritSiNonVide(bloc, "Delimiteur", plat::DepuisQString(edtDelimiteur->text()));
}
