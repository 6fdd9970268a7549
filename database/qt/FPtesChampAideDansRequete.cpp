/*
 * Lets the user pick a QRB file and then one of the helps it holds, and hands the pair back
 * through two strings owned by the caller. The constructor reads the strings to preselect both
 * lists, and picking another file refills the second list through RemplitAides. ValideOk copies
 * the two selections back, so both pointers must stay valid as long as the dialog is in use.
 */
#include "database/qt/FPtesChampAideDansRequete.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "database/AideDansRequete.h"
#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

TFenPtesChampAideDansRequete* FenPtesChampAideDansRequete = nullptr;

namespace {

using plat::Q;

} // namespace

TFenPtesChampAideDansRequete::TFenPtesChampAideDansRequete(QWidget* proprietaire, std::string* cleAide,
                                                           std::string* fichierAide)
    : plat::TDialogueBase(proprietaire), cleAide_(cleAide), fichierAide_(fichierAide)
{
    setObjectName("TFenPtesChampAideDansRequete");
    setWindowTitle(Q("Table d'aide proposée dans les requêtes"_ansi));
    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(Q("Associez ici au champ la table d'aide proposée dans les requêtes"_ansi)));
    auto* champs = new QFormLayout;
    cboFichierQRBavecAides = new QComboBox;
    cboFichierQRBavecAides->setObjectName("cboFichierQRBavecAides");
    champs->addRow(Q("Liste des fichiers QRB :"), cboFichierQRBavecAides);
    cboAideSelectionnee = new QComboBox;
    cboAideSelectionnee->setObjectName("cboAideSelectionnee");
    cboAideSelectionnee->setMinimumWidth(170);
    champs->addRow(Q("Table d'aide associée :"_ansi), cboAideSelectionnee);
    page->addLayout(champs);
    btnOk = new QPushButton(Q("Ok"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenPtesChampAideDansRequete::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesChampAideDansRequete::reject);

    // With no open folder repDossier_ stays empty. It has to be set before the file list is read
    // and before RemplitAides runs, since both searches start from it.
    if (DossierOuvert)
        repDossier_ = DossierOuvert->DonneRepDossier();
    bool existe = false;
    std::string dossierConfig;
    const std::vector<std::string> fichiers = aide_requete::FichiersAvecAides(repDossier_, existe, dossierConfig);
    if (!existe) {
        plat::Messages().Information("VantorTool",
                                     plat::Complete("Répertoire inexistant : [%s]"_ansi, {plat::CheminAffichage(dossierConfig)}));
    } else {
        // The blank first entry lets the user choose no file at all.
        cboFichierQRBavecAides->addItem(QString());
        for (const std::string& f : fichiers)
            cboFichierQRBavecAides->addItem(Q(f));
        // findText gives -1 when the stored file is no longer listed. The combo then shows no
        // selection and RemplitAides leaves the help list empty.
        cboFichierQRBavecAides->setCurrentIndex(cboFichierQRBavecAides->findText(Q(*fichierAide_), Qt::MatchExactly));
        RemplitAides(*cleAide_);
    }
    // Qt emits activated for user choices only, so the preselection above cannot trigger the
    // handler and lose the stored key.
    connect(cboFichierQRBavecAides, &QComboBox::activated, this,
            &TFenPtesChampAideDansRequete::cboFichierQRBavecAidesChange);
}

void TFenPtesChampAideDansRequete::RemplitAides(const std::string& cle)
{
    // Cleared before the early return, so that helps of a previous file never remain when no file
    // is selected.
    cboAideSelectionnee->clear();
    if (cboFichierQRBavecAides->currentIndex() < 0)
        return;
    const std::string fichier = plat::DepuisQString(cboFichierQRBavecAides->currentText());
    // Indexed directly by e.image below, which must therefore be 0 or 1.
    const QIcon images[] = {QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                            QApplication::style()->standardIcon(QStyle::SP_FileDialogListView)};
    int choisie = -1;
    for (const auto& e : aide_requete::AidesDuFichier(repDossier_, fichier)) {
        cboAideSelectionnee->addItem(images[e.image], Q(e.cle), e.image);
        if (choisie < 0 && e.cle == cle)
            choisie = cboAideSelectionnee->count() - 1;
    }
    // The first entry equal to cle wins. For keys A, B, C, asking for B selects 1, an unknown key
    // falls back to 0, and an empty list gives -1.
    cboAideSelectionnee->setCurrentIndex(choisie >= 0 ? choisie : cboAideSelectionnee->count() ? 0 : -1);
}

void TFenPtesChampAideDansRequete::cboFichierQRBavecAidesChange()
{
    // The current key belongs to the previous file, so it is not searched for in the new one.
    RemplitAides(std::string());
}

// A list without selection (index -1) is written back as an empty string.
bool TFenPtesChampAideDansRequete::ValideOk()
{
    *cleAide_ = cboAideSelectionnee->currentIndex() < 0 ? std::string()
                                                        : plat::DepuisQString(cboAideSelectionnee->currentText());
    *fichierAide_ = cboFichierQRBavecAides->currentIndex() < 0
                        ? std::string()
                        : plat::DepuisQString(cboFichierQRBavecAides->currentText());
    return true;
}
