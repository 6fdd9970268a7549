#include "zones/qt/ImagesDossierQt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "base/AnalyseFichier.h"
#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "zones/TextesInspecteur.h"
#include "zones/qt/OutilsControlesQt.h"

std::string RepertoireImagesDossier()
{
    return DossierOuvert ? JoinChemin(DossierOuvert->DonneRepDossier(), "system\\images\\") : std::string();
}

bool AfficheApercuImage(QLabel* apercu, const std::string& nom)
{
    apercu->clear();
    if (nom.empty())
        return true;
    const bool simple = nom.find_first_of("\\/") == std::string::npos && EstNomRelatifSur(nom);
    const std::string chemin = simple ? plat::CheminSysteme(RepertoireImagesDossier() + nom) : std::string();
    QImageReader lecteur(QString::fromStdString(chemin));
    const QImage image = simple ? lecteur.read() : QImage();
    if (image.isNull()) {
        const std::string erreur = simple ? detail::MessageImageIllisible(lecteur, RepertoireImagesDossier() + nom) : nom;
        plat::Messages().Information(textes::inspecteur::TitreInformation, erreur);
        return false;
    }
    apercu->setScaledContents(true);
    apercu->setPixmap(QPixmap::fromImage(image));
    return true;
}

std::optional<std::string> ChoisitFichierImage(QWidget* proprietaire, const std::string& nom)
{
    QFileDialog dialogue(proprietaire);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setDirectory(QString::fromStdString(plat::CheminSysteme(RepertoireImagesDossier())));
    dialogue.setNameFilters({QStringLiteral("Fichiers png (*.png)"), QStringLiteral("Fichiers jpg (*.jpg)")});
    if (!nom.empty())
        dialogue.selectFile(plat::VersQString(nom));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return plat::DepuisQString(QFileInfo(dialogue.selectedFiles().constFirst()).fileName());
}
