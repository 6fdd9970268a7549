/*
 * Picks a message template from the error an image reader last recorded, then fills in the path as
 * it is displayed.
 */
#include "platform/qt/ImagesQt.h"

#include <QImageReader>

#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"

namespace plat {

std::string RaisonImageIllisible(const QImageReader& lecteur, std::string_view chemin)
{
    std::string_view modele = textes::FichierIllisible;
    switch (lecteur.error()) {
    case QImageReader::FileNotFoundError:
        modele = textes::FichierIntrouvable;
        break;
    case QImageReader::UnsupportedFormatError:
        modele = textes::FmtImageFormatInconnu;
        break;
    case QImageReader::InvalidDataError:
        modele = textes::FmtImageEndommagee;
        break;
    // DeviceError keeps the unreadable-file template set above, as does UnknownError, which a
    // reader that has not failed also reports.
    default:
        break;
    }
    return Complete(modele, {CheminAffichage(chemin)});
}

} // namespace plat
