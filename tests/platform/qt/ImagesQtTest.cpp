/*
 * Damages or omits picture files in a temporary folder, lets a QImageReader fail on each one, then
 * compares the reason built from that reader and the program's path with the exact French text
 * expected.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <string>

#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/qt/ImagesQt.h"
#include "tests/support/TestSupport.h"

// Why a picture could not be read, in French and naming the file as it is shown: missing, no
// picture, damaged. The path is 8-bit program text with "\".
TEST(ImagesQt, RaisonImageIllisibleEnFrancais)
{
    vttest::TempDir dir;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "bonne.png").string())));
    vttest::WriteBytes(dir / "texte.png", "pas une image");
    // The first 60 bytes still hold the PNG signature and header chunk (8 + 25 = 33 bytes), so the
    // format is recognised but the pixel data is cut short.
    vttest::WriteBytes(dir / "abimee.png", vttest::ReadBytes(dir / "bonne.png").substr(0, 60));
    vttest::WriteBytes(dir / "\xC3\xA9t\xC3\xA9.png", "pas une image");
    const std::string affiche = dir.str() + "/";
    const struct {
        std::string nom;
        std::string attendu;
    } cas[] = {
        {"absente.png", "Le fichier <" + affiche + "absente.png> est introuvable"},
        {"texte.png", "Le fichier <" + affiche + "texte.png> n'est pas une image d'un format reconnu"},
        {"abimee.png", "L'image <" + affiche + plat::Ansi("abimee.png> est endommagée")},
        {"\xE9t\xE9.png", "Le fichier <" + affiche + "\xE9t\xE9.png> n'est pas une image d'un format reconnu"},
    };
    for (const auto& c : cas) {
        // Joined with "\" while the expected text has "/"; the accented name is one byte (E9) here
        // but two (C3 A9) on disk, hence CheminSysteme for the reader.
        const std::string chemin = dir.str() + "\\" + c.nom;
        QImageReader lecteur(QString::fromStdString(plat::CheminSysteme(chemin)));
        ASSERT_TRUE(lecteur.read().isNull()) << c.nom;
        EXPECT_EQ(plat::RaisonImageIllisible(lecteur, chemin), c.attendu) << lecteur.errorString().toStdString();
    }
}
