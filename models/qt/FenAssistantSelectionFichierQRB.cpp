/*
 * Offers the files given by ListeQRBEcrans in a drop-down list, starting on the caller's current
 * file. Valide writes the choice back through the fichier_ reference, then has TableDuQRB work on
 * the caller's table text, so both must outlive the dialog.
 */
#include "models/qt/FenAssistantSelectionFichierQRB.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "models/FichiersScript.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

using namespace plat::litteraux;

TFenAssistantSelectionFichierQRB::TFenAssistantSelectionFichierQRB(QWidget* proprietaire, std::string& fichier,
                                                                   const std::string* infos, std::string& table)
    : TFenAssistantEtape(proprietaire), fichier_(fichier), table_(table)
{
    setWindowTitle(QString::fromUtf8("Assistant sélection d'une fichier QRB"));
    cboFichierQrbSaisie = new QComboBox(this);
    cboFichierQrbSaisie->setObjectName(QStringLiteral("cboFichierQrbSaisie"));
    cboFichierQrbSaisie->setMaxVisibleItems(25);
    Contenu()->addWidget(cboFichierQrbSaisie);
    for (const std::string& f : ListeQRBEcrans())
        cboFichierQrbSaisie->addItem(plat::VersQString(f));
    // Needed even for "nothing chosen", as Qt selects the first item added to an empty list. A
    // file that is no longer listed also gives -1, from findText.
    cboFichierQrbSaisie->setCurrentIndex(fichier_.empty() ? -1 : cboFichierQrbSaisie->findText(plat::VersQString(fichier_)));
    blocInfos->setVisible(infos != nullptr);
    if (infos)
        AfficheInfos(*infos);
}

bool TFenAssistantSelectionFichierQRB::Valide(bool precedent)
{
    const std::string choisi =
        cboFichierQrbSaisie->currentIndex() < 0 ? std::string() : plat::DepuisQString(cboFichierQrbSaisie->currentText());
    // "Précédent" skips this test and can therefore write an empty file name.
    if (choisi.empty() && !precedent) {
        plat::Messages().Information("", "Paramètre obligatoire"_ansi);
        return false;
    }
    fichier_ = choisi;
    TableDuQRB(choisi, table_);
    return true;
}
