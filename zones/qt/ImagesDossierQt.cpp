/*
 * Finds, previews and chooses pictures of the open dossier's image folder. The preview and the
 * file dialog both start from the folder path, which is rebuilt at each call and so follows the
 * dossier currently open.
 */
#include "zones/qt/ImagesDossierQt.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "base/AnalyseFichier.h"
#include "dossier/DossierOuvert.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/ImagesQt.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "zones/TextesInspecteur.h"
#include "zones/qt/OutilsControlesQt.h"

std::string RepertoireImagesDossier()
{
    return DossierOuvert ? JoinChemin(DossierOuvert->DonneRepDossier(), "system\\images\\") : std::string();
}

bool AfficheApercuImage(QLabel* apercu, const std::string& nom)
{
    // Emptied first, so that a failed load does not leave the previous picture showing.
    apercu->clear();
    if (nom.empty())
        return true;
    // A name such as "..\x.png" stops at the separator test: nothing is read, the image stays null
    // and the message is just the name.
    const bool simple = nom.find_first_of("\\/") == std::string::npos && EstNomRelatifSur(nom);
    const std::string chemin = simple ? plat::CheminSysteme(RepertoireImagesDossier() + nom) : std::string();
    QImageReader lecteur(plat::QUtf8(chemin));
    const QImage image = simple ? lecteur.read() : QImage();
    if (image.isNull()) {
        const std::string erreur = simple ? plat::RaisonImageIllisible(lecteur, RepertoireImagesDossier() + nom) : nom;
        plat::Messages().Information(textes::inspecteur::TitreInformation, erreur);
        return false;
    }
    apercu->setScaledContents(true);
    apercu->setPixmap(QPixmap::fromImage(image));
    return true;
}

std::optional<std::string> ChoisitFichierImage(QWidget* proprietaire, const std::string& nom)
{
    plat::DemandeFichier demande;
    demande.fenetre = proprietaire;
    demande.repertoire = RepertoireImagesDossier();
    demande.filtres = {"Fichiers png (*.png)", "Fichiers jpg (*.jpg)"};
    demande.fichier = nom;
    const std::optional<std::string> chemin = plat::ChoisitFichier(demande);
    if (!chemin)
        return std::nullopt;
    // Keeps what follows the last "/": "C:/a/b.png" gives "b.png". Without any "/", npos + 1 is 0
    // and the whole text is kept.
    return chemin->substr(chemin->find_last_of('/') + 1);
}
